#include "avvio_manager.h"

#include <QFile>

#include "common/cp1252.h"
#include "common/nomi_validi.h"
#include "common/program_folder.h"
#include "common/scrittura_file.h"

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
    // Written at once: a buffered write says yes before the disk has been asked.
    return ScriviTuttoFile(f, ACp1252(riga) + "\r\n").isEmpty();
}

bool EliminaStatoManager(const QString& numCliente) {
    const QString percorso = PercorsoStatoManager(numCliente);
    if (percorso.isEmpty() || !QFile::exists(percorso)) return true;
    return QFile::remove(percorso);
}
