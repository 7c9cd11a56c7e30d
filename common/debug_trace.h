#pragma once
#include <QString>

// Writes one trace line, CR LF appended, in code page 1252 to standard error.
// It never fails and keeps no state; callers decide whether tracing is on.
void Scrivi_Debug(const QString& testo);
