#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include "zub/console/email_invio.h"

// The message on standard input, the recipients read from its headers; the
// arguments go as a list, never through a shell.
EsitoEmail InvioLocale(const LavoroEmail& lavoro, const QByteArray& messaggio,
                       const std::atomic<bool>& basta) {
    EsitoEmail esito;
    const QFileInfo programma(lavoro.programmaLocale);
    if (!programma.isFile() || !programma.isExecutable()) {
        esito.codice = EsitoEmail::ProgrammaMancante;
        esito.testo = lavoro.programmaLocale + QStringLiteral(" is missing: nothing sent");
        return esito;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(lavoro.programmaLocale, {QStringLiteral("-t"), QStringLiteral("-i")});
    if (!p.waitForStarted(lavoro.connessioneMs)) {
        esito.codice = EsitoEmail::ProgrammaMancante;
        esito.testo = lavoro.programmaLocale + QStringLiteral(" did not start: ") + p.errorString();
        return esito;
    }
    p.write(messaggio);
    p.closeWriteChannel();
    QElapsedTimer tempo;
    tempo.start();
    while (!p.waitForFinished(100)) {
        if (p.state() == QProcess::NotRunning) break;
        if (basta.load() || tempo.elapsed() > lavoro.totaleMs) {
            p.kill();
            p.waitForFinished(1000);
            esito.codice = basta.load() ? EsitoEmail::Interrotta : EsitoEmail::ProgrammaFallito;
            esito.testo = lavoro.programmaLocale + QStringLiteral(" did not end in time");
            return esito;
        }
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        esito.codice = EsitoEmail::ProgrammaFallito;
        esito.testo = QStringLiteral("%1 ended with status %2: %3")
                          .arg(lavoro.programmaLocale)
                          .arg(p.exitCode())
                          .arg(QString::fromLocal8Bit(p.readAll().left(200)).simplified());
        return esito;
    }
    esito.testo = QStringLiteral("handed to ") + lavoro.programmaLocale;
    return esito;
}
