#pragma once
#include <QString>

// What the command line sets: the language code and the debug mode.
struct StatoMngZub {
    QString CodiceLingua = QStringLiteral("it");
    bool DebugAttivo = false;
};

// Reads "-l<lang>" (trimmed, the later one wins) and "-xdbg" (the value
// trimmed, compared exactly) from the rebuilt argument string; any other
// argument is ignored.
StatoMngZub ParametriRigaComando(const QString& riga);
