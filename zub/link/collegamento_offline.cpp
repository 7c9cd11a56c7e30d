// Going off line, for every cause: the logout request, the end line of the
// daily log, the state tables and the display back to their off-line state.

#include "zub/frame/nome_file_log.h"
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/famiglia_protocollo.h"
#include "zub/link/log_connessione.h"
#include "zub/link/servizi_console_link.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/vista_link.h"

void Collegamento::PremutoTastoOFFLine() {
    const ImpostazioniLink& m = Impostazioni();
    ZUB_TRACE(QStringLiteral(" >> PremutoTastoOFFLine : INIZIO "));
    vista_.barra.ColoreFacciaSSCommand0();
    vista_.barra.AbilitaSSCommand(0, false);
    vista_.barra.AbilitaSSCommand(4, false);
    stato_.AttivaSchedulazioneASK = false;
    Famiglia().FermaSchedulazione();
    timer_.tmrConn->setEnabled(false);
    // A command still waiting ends with the session: its time-out must not fail the next session's.
    timer_.TmrNONEseguitoComandoManuale->setEnabled(false);
    stato_.EseguitoComandoManuale = false;
    stato_.ArrivataRispostaComandoManuale = false;
    stato_.ComandoNonEseguito = false;
    stato_.RispostaNegativa = false;
    stato_.AttesaRispostaComandoManuale = 0;
    stato_.Premuto_OFFLINE = true;
    casella_.comandoTP = TP_CMD_LOGOUT;
    if (Famiglia().InviaLogout()) timer_.tmrCMD->setEnabled(true);
    if (m.SalvaLogEventi == 1) {
        stato_.NomeFileLog = Nome_File_Log(TempoZub::Data());
        Scrivi_Riga_Log(m.NumCliente, stato_.NomeFileLog, RigaFineConnessione(TempoZub::Ora()));
    }
    mappa_->SequenzaAutomatica(0);
    mappa_->NascondiCmdtmrsequenza();
    vista_.finestra.ChiudiReportInfo(m.VisualizzaLog == 1);
    stato_.Dlogin = OKTAR_RST;

    Famiglia().OffLine();

    vista_.console.ConsoleOffLine();
    stato_.ReportDaAprire = false;
    vista_.barra.AbilitaSSCommand(4, false);
    timer_.TmrLogout->setEnabled(true);
    stato_.AttivaClearScreen = true;
    mappa_->Aggiorna_Immagine();
    vista_.finestra.StatoManagerOffLine();
    vista_.messaggi.AbilitaTmrVisMes(true);
    console_->AbilitaTimer1sec(false);
    ZUB_TRACE(QStringLiteral(" >> PremutoTastoOFFLine : FINE "));
}
