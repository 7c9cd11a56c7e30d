#include "avvio_manager.h"

#include <QFile>

#include "common/cp1252.h"
#include "common/nomi_validi.h"
#include "common/program_folder.h"

QString PercorsoStatoManager(const QString& numCliente) {
    if (!NumeroClienteValido(numCliente)) return {};
    return CartellaProgramma() + QStringLiteral("/Info_ZUB/C") + numCliente + QStringLiteral(".mginf");
}

bool ScriviStatoManager(const QString& numCliente, const QString& riga) {
    const QString percorso = PercorsoStatoManager(numCliente);
    if (percorso.isEmpty()) return false;
    if (QFile::exists(percorso) && !QFile::remove(percorso)) return false;
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray testo = ACp1252(riga) + "\r\n";
    return f.write(testo) == testo.size();
}

bool EliminaStatoManager(const QString& numCliente) {
    const QString percorso = PercorsoStatoManager(numCliente);
    if (percorso.isEmpty() || !QFile::exists(percorso)) return true;
    return QFile::remove(percorso);
}
