#include "run_state.h"

#include <QCoreApplication>

#include "common/argomenti.h"
#include "common/nomi_validi.h"
#include "common/program_folder.h"
#include "common/testo.h"

StatoZub& Zub() {
    static StatoZub stato;
    return stato;
}

TestiLingua& TestiZub() {
    static TestiLingua testi(kMessaggiZub);
    return testi;
}

void ParametriRigaComando(const QString& rigaComando, StatoZub& stato) {
    const QStringList argomenti = Separa_Argomenti(rigaComando);
    stato.CodiceLingua = QStringLiteral("it");
    stato.NumCliente.clear();
    stato.CodiceAccesso.clear();
    stato.DebugAttivo = false;
    for (const QString& arg : argomenti) {
        const QString sw = SwitchArgomento(arg);
        const QString valore = ValoreArgomento(arg);
        if (sw == u"-a") {
            stato.CodiceAccesso = TrimBlanks(valore);
        } else if (sw == u"-c") {
            // accepted, nothing to set
        } else if (sw == u"-l") {
            stato.CodiceLingua = TrimBlanks(valore);
        } else if (sw == u"-f") {
            stato.NumCliente = TrimBlanks(valore);
        } else if (sw == u"-h") {
            if (ArrotondaPari(LeggiNumero(valore)) == 11.0) stato.ModoManager = true;
        } else if (sw == u"-x") {
            if (TrimBlanks(valore) == u"dbg") stato.DebugAttivo = true;
        }
    }
}

void ParametriRigaComando() {
    ParametriRigaComando(RigaComandoDaArgomenti(QCoreApplication::arguments()), Zub());
    ZUB_TRACE(QStringLiteral(" >> ParametriRigaComando : cliente ") + Zub().NumCliente +
              QStringLiteral(" lingua ") + Zub().CodiceLingua +
              (Zub().ModoManager ? QStringLiteral(" manager") : QString()));
}

bool Carica_Lingua_Zub() {
    const QString percorso =
        PercorsoLingua(CartellaProgramma(), Zub().CodiceLingua, QStringLiteral("_zub.txt"));
    // A code that could lead out of the language folder counts as a missing file.
    const bool letto = CodiceLinguaValido(Zub().CodiceLingua) && Carica_Lingua(percorso, TestiZub());
    ZUB_TRACE(QStringLiteral(" >> Carica_Lingua : ") + percorso +
              (letto ? QStringLiteral(" letto") : QStringLiteral(" non trovato")));
    return letto;
}
