#include "log_connessione.h"

#include <QFile>

#include "common/cp1252.h"
#include "common/nomi_validi.h"
#include "common/program_folder.h"
#include "common/scrittura_file.h"
#include "common/testo.h"

EsitoOperazione Scrivi_Riga_Log(const QString& numCliente, const QString& nomeFileLog, const QString& riga) {
    const QString cliente = TrimBlanks(numCliente);
    if (!NumeroClienteValido(cliente))
        return EsitoOperazione::Fallita(QStringLiteral("Invalid customer number \"%1\"").arg(numCliente));
    QFile file(CartellaProgramma() + QStringLiteral("/CLIENTE/C") + cliente + QStringLiteral("/Report/") +
               nomeFileLog);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return EsitoOperazione::Fallita(file.errorString());
    // Whole lines with the system's reason: a full disk is no "Unknown error".
    const QString errore = AccodaTuttoFile(file, ACp1252(riga) + QByteArrayLiteral("\r\n"));
    if (!errore.isEmpty()) return EsitoOperazione::Fallita(errore);
    return EsitoOperazione::Riuscita();
}

namespace {
QString Ora(const QTime& ora) { return TrimBlanks(ora.toString(QStringLiteral("HH:mm:ss"))); }
}  // namespace

QString RigaInizioConnessione(const QTime& ora) { return QStringLiteral("Inizio connessione : ") + Ora(ora); }

QString RigaFineConnessione(const QTime& ora) { return QStringLiteral("FINE connessione : ") + Ora(ora); }
