#include "mng_zub/avvio_zub.h"

#include <QFileInfo>
#include <QProcess>

#include "common/nomi_validi.h"

int ControllaAvvioZub(const QString& cartellaProgramma, const QString& numeroCliente, const QString& codice) {
    if (codice.isEmpty()) return 10;
    const QString numero = numeroCliente.trimmed();
    if (!NumeroClienteValido(numero) ||
        !QFileInfo(cartellaProgramma + QStringLiteral("/CLIENTE/C") + numero).isDir())
        return 23;
    if (codice.trimmed().size() != 6) return 11;
    return 0;
}

QStringList ArgomentiZub(const QString& codice, const QString& numeroCliente, const QString& codiceLingua,
                         bool debug) {
    QStringList argomenti{QStringLiteral("-a") + codice.trimmed(),
                          QStringLiteral("-f") + numeroCliente.trimmed(), QStringLiteral("-l") + codiceLingua,
                          QStringLiteral("-h11")};
    if (debug) argomenti << QStringLiteral("-xdbg");
    return argomenti;
}

bool AvviaZub(const QString& cartellaProgramma, const QStringList& argomenti, qint64* pid) {
    QProcess processo;
    processo.setProgram(cartellaProgramma + QStringLiteral("/zub"));
    processo.setArguments(argomenti);
    processo.setWorkingDirectory(cartellaProgramma);
    processo.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    return processo.startDetached(pid);
}
