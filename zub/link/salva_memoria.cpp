#include "salva_memoria.h"

#include <QByteArray>
#include <QFile>

#include "common/nomi_validi.h"
#include "common/program_folder.h"
#include "common/scrittura_file.h"
#include "common/testo.h"

QString PercorsoDumpMemoria(const QString& numCliente) {
    return CartellaProgramma() + QStringLiteral("/CLIENTE/C") + TrimBlanks(numCliente) +
           QStringLiteral("/Report/tmp_mem.bin");
}

EsitoOperazione Salva_Memoria(const MessaggioRx& messaggio, const QString& numCliente) {
    if (!NumeroClienteValido(TrimBlanks(numCliente)))
        return EsitoOperazione::Fallita(QStringLiteral("Invalid customer number \"%1\"").arg(numCliente));

    // Stores past the end of inmsg were never made, so they are not in the dump either.
    const int lunghezza = qBound(0, messaggio.lun_rx, MessaggioRx::kCapacita);
    const QByteArray dati(reinterpret_cast<const char*>(messaggio.inmsg.data() + 1), lunghezza);

    QFile file(PercorsoDumpMemoria(numCliente));
    if (file.exists() && !file.remove()) return EsitoOperazione::Fallita(file.errorString());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return EsitoOperazione::Fallita(file.errorString());
    // The system's reason for a short write, and no partial dump for rolt to decode.
    const QString errore = ScriviTuttoFile(file, dati);
    file.close();
    if (!errore.isEmpty()) {
        file.remove();
        return EsitoOperazione::Fallita(errore);
    }
    return EsitoOperazione::Riuscita();
}
