#include "zub/editors/ui/dialogo_immagine.h"

#include <QFileDialog>

namespace {

QString DialogoReale(QWidget* finestra, const QString& cartella, const QStringList& filtri,
                     const QString& selezionato) {
    QFileDialog dialogo(finestra, QString(), cartella);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilters(filtri);
    dialogo.selectNameFilter(selezionato);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}

DialogoImmagine& Dialogo() {
    static DialogoImmagine dialogo;
    return dialogo;
}

}  // namespace

QString ApriDialogoImmagine(QWidget* finestra, const QString& cartella, const QStringList& filtri,
                            const QString& selezionato) {
    if (Dialogo()) return Dialogo()(finestra, cartella, filtri, selezionato);
    return DialogoReale(finestra, cartella, filtri, selezionato);
}

void ImpostaDialogoImmagine(DialogoImmagine dialogo) { Dialogo() = std::move(dialogo); }
