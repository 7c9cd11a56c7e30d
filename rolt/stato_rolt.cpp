#include "stato_rolt.h"

#include "common/argomenti.h"
#include "common/testo.h"

StatoRolt ParametriRigaComando(const QString& rigaComando) {
    StatoRolt stato;
    for (const QString& argomento : Separa_Argomenti(rigaComando)) {
        const QString sw = SwitchArgomento(argomento);
        if (sw == u"-a")
            stato.NumCliente = ValoreArgomento(argomento);
        else if (sw == u"-l")
            stato.CodiceLingua = ValoreArgomento(argomento);
        else if (sw == u"-x" && TrimBlanks(ValoreArgomento(argomento)) == u"dbg")
            stato.DebugAttivo = true;
    }
    return stato;
}
