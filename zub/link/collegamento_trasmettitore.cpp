// tmrCMD builds the request in the mailbox, tmrSend frames it and hands it to the family.
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/famiglia_protocollo.h"
#include "zub/link/pacchetto.h"
#include "zub/link/richieste.h"

void Collegamento::tmrCMD_Timer() {
    timer_.tmrCMD->setEnabled(false);
    timer_.tmrCMD->setInterval(1);
    const ImpostazioniLink& m = Impostazioni();
    if (casella_.comandoTP != TP_CMD_NOACTION) {
        ContestoRichiesta contesto;
        contesto.TipoLink = m.TipoLink;
        contesto.CodiceConnessione = m.CodiceConnessione;
        contesto.SettoriAssociati = m.SettoriAssociati;
        contesto.tabelle = &tabelle_;
        Costruisci_Richiesta(casella_, contesto, stato_.NumeroSessione);
        Famiglia().RichiestaCostruita();
    }
    timer_.tmrSend->setEnabled(true);
}

void Collegamento::tmrSend_Timer() {
    timer_.tmrSend->setEnabled(false);
    if (casella_.lung_tx == 0) {
        ZUB_TRACE(QStringLiteral(" >> tmrSend_Timer : Uscita per lunghezza lung_tx=0 "));
        return;
    }
    Famiglia().Invia(Componi_Pacchetto(casella_));
}
