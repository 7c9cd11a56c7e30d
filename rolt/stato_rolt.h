#pragma once
#include <QString>

// Run state of rolt, set from the command line.
struct StatoRolt {
    QString NumCliente;                           // "-a", not trimmed
    QString CodiceLingua = QStringLiteral("it");  // "-l", not trimmed
    bool DebugAttivo = false;                     // "-xdbg": files in the program folder
};

// The later of two equal switches wins; "-x" with another value changes nothing.
StatoRolt ParametriRigaComando(const QString& rigaComando);
