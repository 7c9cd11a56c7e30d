#pragma once
#include <QString>

// Makes an empty archive at the path from the schema text. It refuses a path
// that already holds a file, so nothing is ever overwritten.
bool CreaArchivioVuoto(const QString& percorso, QString* errore);
