#include "avvio_manager.h"

#include <QFile>
#include <cstdio>

#include "common/cp1252.h"
#include "common/nomi_validi.h"
#include "common/program_folder.h"
#include "common/scrittura_file.h"

namespace {
QString Temporaneo(const QString& percorso) { return percorso + QStringLiteral(".new"); }
}  // namespace

QString PercorsoStatoManager(const QString& numCliente) {
    if (!NumeroClienteValido(numCliente)) return {};
    return CartellaProgramma() + QStringLiteral("/Info_ZUB/C") + numCliente + QStringLiteral(".mginf");
}

QString RigaStatoManager(const QString& statoLink, const QString& statoAllarme, const QString& statoZone,
                         const QString& statoSettori) {
    return statoLink + u' ' + statoAllarme + u' ' + statoZone + u' ' + statoSettori;
}

EsitoStatoManager ScriviStatoManager(const QString& numCliente, const QString& riga) {
    EsitoStatoManager esito;
    const QString percorso = PercorsoStatoManager(numCliente);
    if (percorso.isEmpty()) return esito;
    const QString nuovo = Temporaneo(percorso);
    {
        QFile f(nuovo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return esito;
        // Written at once: a buffered write says yes before the disk has been asked.
        if (!ScriviTuttoFile(f, ACp1252(riga) + "\r\n").isEmpty()) {
            f.close();
            QFile::remove(nuovo);
            return esito;
        }
    }
    esito.sostituito = QFile::exists(percorso);
    // rename(2) replaces the old file in one step; QFile::rename refuses an existing target.
    if (std::rename(QFile::encodeName(nuovo).constData(), QFile::encodeName(percorso).constData()) != 0) {
        QFile::remove(nuovo);
        esito.sostituito = false;
        return esito;
    }
    esito.scritto = true;
    return esito;
}

bool EliminaStatoManager(const QString& numCliente) {
    const QString percorso = PercorsoStatoManager(numCliente);
    if (percorso.isEmpty()) return true;
    if (QFile::exists(Temporaneo(percorso))) QFile::remove(Temporaneo(percorso));
    if (!QFile::exists(percorso)) return true;
    return QFile::remove(percorso);
}
