#pragma once
#include <QString>

#include "common/debug_trace.h"
#include "common/lingua.h"

// Run state of zub, set at start and read everywhere.
struct StatoZub {
    QString NumCliente;
    QString CodiceAccesso;
    QString CodiceLingua = QStringLiteral("it");
    bool ModoManager = false;
    bool DebugAttivo = false;
};

StatoZub& Zub();

// zub's message table (320 messages).
constexpr int kMessaggiZub = 320;
TestiLingua& TestiZub();
inline const QString& Msg(int n) { return TestiZub()[n]; }

// Trace lines are built and written only while the trace is on.
#define ZUB_TRACE(testo)                            \
    do {                                            \
        if (Zub().DebugAttivo) Scrivi_Debug(testo); \
    } while (0)

// Applies zub's switches to the run state. ModoManager is never switched off.
void ParametriRigaComando(const QString& rigaComando, StatoZub& stato);
// The same with the platform's command line and the global run state.
void ParametriRigaComando();

// Loads <lang>_zub.txt from the program folder into TestiZub().
bool Carica_Lingua_Zub();
