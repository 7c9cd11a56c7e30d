#include "error_box.h"

#include <QMessageBox>

#include "common/ui/carattere_programma.h"
#include "common/ui/traduzioni_qt.h"

void MostraBoxErrore(const QString& codiceLingua, const QString& testo) {
    ImpostaCarattereProgramma();
    InstallaTraduzioniQt(codiceLingua);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Rolt"), testo, QMessageBox::Ok);
    box.exec();
}
