#include "zub/editors/ui/finestra_editore.h"

#include <QCloseEvent>

FinestraEditore::FinestraEditore(const QString& nome, QWidget* proprietario, Qt::WindowFlags bordo)
    : QWidget(proprietario, Qt::Window | bordo) {
    setObjectName(nome);
    setAttribute(Qt::WA_DeleteOnClose);
}

void FinestraEditore::Chiudi() {
    deciso_ = true;
    close();
}

void FinestraEditore::closeEvent(QCloseEvent* evento) {
    if (deciso_) {
        evento->accept();
        return;
    }
    if (ChiusuraConsentita()) RichiestaChiusura();
    // Chiudi inside the handler cannot close again: the running close takes its answer.
    if (deciso_)
        evento->accept();
    else
        evento->ignore();
}
