#include "error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "common/ui/carattere_programma.h"
#include "common/ui/traduzioni_qt.h"

QString TestoErrore(const ErroreFile& errore) {
    return QStringLiteral("Errore ") + QString::number(errore.numero) + QStringLiteral(" : ") +
           errore.descrizione + u'\n' + errore.percorso;
}

void Mostra_Errore(int argc, char* argv[], const QString& codiceLingua, const ErroreFile& errore) {
    const QString testo = TestoErrore(errore);
    if (qEnvironmentVariableIsSet("ZUB_MESSAGE_BOX_STDERR")) {
        const QByteArray riga = testo.toLocal8Bit() + '\n';
        std::fwrite(riga.constData(), 1, static_cast<std::size_t>(riga.size()), stderr);
        return;
    }
    // Only a failing run needs the display.
    QApplication app(argc, argv);
    ImpostaCarattereProgramma();
    InstallaTraduzioniQt(codiceLingua);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Rolt"), testo, QMessageBox::Ok);
    box.exec();
}
