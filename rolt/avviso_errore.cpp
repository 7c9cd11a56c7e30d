#include "avviso_errore.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

namespace {

void SuStandardError(const QString& testo) {
    const QByteArray riga = testo.toLocal8Bit() + '\n';
    std::fwrite(riga.constData(), 1, static_cast<std::size_t>(riga.size()), stderr);
    std::fflush(stderr);
}

// Without any of these the platform plugin cannot open a window: Qt would abort.
bool DisplayPossibile() {
    for (const char* variabile : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(variabile)) return true;
    return false;
}

}  // namespace

QString TestoErrore(const ErroreFile& errore) {
    return QStringLiteral("Errore ") + QString::number(errore.numero) + QStringLiteral(" : ") +
           errore.descrizione + u'\n' + errore.percorso;
}

void Mostra_Errore(const QString& codiceLingua, const ErroreFile& errore) {
    const QString testo = TestoErrore(errore);
    if (qEnvironmentVariableIsSet("ZUB_MESSAGE_BOX_STDERR") || !DisplayPossibile()) {
        SuStandardError(testo);
        return;
    }
    const QString programma =
        QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(kProgrammaAvviso);
    // The box ends normally, whichever button closed it; anything else means it was never seen.
    if (QProcess::execute(programma, {codiceLingua, testo}) != 0) SuStandardError(testo);
}
