#pragma once
#include <QString>

// The status file C<account>.mginf in <program>/Info_ZUB that a zub started by
// the manager keeps for it.
QString PercorsoStatoManager(const QString& numCliente);  // empty for an unusable number

// The status line from its four tokens: "-L1 -A1 -Z1 -SHO1;OFF2;".
QString RigaStatoManager(const QString& statoLink, const QString& statoAllarme, const QString& statoZone,
                         const QString& statoSettori);

struct EsitoStatoManager {
    bool scritto = false;
    bool sostituito = false;  // an older file was there and the new one took its place
};
// Writes the one line to C<account>.mginf.new and renames it over the old file,
// so the manager, which reads every 2 s, never finds the file missing or half
// written. A failed write leaves the old file and no temporary.
EsitoStatoManager ScriviStatoManager(const QString& numCliente, const QString& riga);
// Deletes the file (and a temporary left by a crash); false only when the file is there and stays.
bool EliminaStatoManager(const QString& numCliente);
