// The event-memory reply: the dump for rolt, rolt started, the command ended.
#include "zub/frame/run_state.h"
#include "zub/link/avvio_rolt.h"
#include "zub/link/collegamento.h"
#include "zub/link/salva_memoria.h"
#include "zub/link/servizi_console_link.h"
#include "zub/link/vista_link.h"

namespace {
constexpr int kMsgDumpNonScritto = 285;
constexpr int kMsgRoltNonAvviato = 286;
}  // namespace

void Collegamento::RispostaMemoria(MessaggioRx& m) {
    ZUB_TRACE(QStringLiteral(" >> host_gest_X : Ricevuto dato : AGE_MEM "));
    const ImpostazioniLink& impostazioni = Impostazioni();
    EsitoOperazione esito = Salva_Memoria(m, impostazioni.NumCliente);
    int messaggio = kMsgDumpNonScritto;
    if (esito.ok) {
        esito = AvviaRolt(impostazioni.NumCliente, impostazioni.CodiceLingua);
        messaggio = kMsgRoltNonAvviato;
    }
    if (!esito.ok) {
        // Said on the message line, and the command ends as a refused one: the poll goes on.
        ZUB_TRACE(QStringLiteral(" >> host_gest_X : AGE_MEM - ") + esito.errore);
        vista_.messaggi.VisibileImgAttesa(false);
        vista_.messaggi.VisibileImgVisMess(true);
        vista_.messaggi.ImpostaTestoMessaggio(MessaggioConSpazi(messaggio) + esito.errore);
        if (stato_.EseguitoComandoManuale) {
            stato_.RispostaNegativa = true;
            stato_.ComandoNonEseguito = true;
        } else {
            vista_.messaggi.AbilitaTmrVisMes(true);
        }
        vista_.console.AbilitaCmdMEM();
        return;
    }
    stato_.ArrivataRispostaComandoManuale = true;
    vista_.console.MemoriaLetta();
    vista_.messaggi.AbilitaTmrVisMes(true);
    console_->MostraForm6();
}
