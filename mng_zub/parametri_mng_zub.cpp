#include "mng_zub/parametri_mng_zub.h"

#include "common/argomenti.h"

StatoMngZub ParametriRigaComando(const QString& riga) {
    StatoMngZub stato;
    for (const QString& argomento : Separa_Argomenti(riga)) {
        const QString sw = SwitchArgomento(argomento);
        const QString valore = ValoreArgomento(argomento).trimmed();
        if (sw == u"-l") {
            stato.CodiceLingua = valore;
        } else if (sw == u"-x" && valore == u"dbg") {
            stato.DebugAttivo = true;
        }
    }
    return stato;
}
