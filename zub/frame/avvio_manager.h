#pragma once
#include <QString>

// The status file C<account>.mginf in <program>/Info_ZUB that a zub started by
// the manager keeps for it.
QString PercorsoStatoManager(const QString& numCliente);  // empty for an unusable number
// Deletes the old file and writes the one line again; false on failure.
bool ScriviStatoManager(const QString& numCliente, const QString& riga);
// Deletes the file when it exists; false only when it is there and stays.
bool EliminaStatoManager(const QString& numCliente);
