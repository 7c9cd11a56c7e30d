// The link watchdog tmrConn, the logout steps, the logout fallback TmrLogout and the automatic
// reconnection TmrRiconnessione with the link-loss alarm and e-mails.
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/famiglia_protocollo.h"
#include "zub/link/servizi_console_link.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/trasporto_link.h"
#include "zub/link/vista_link.h"

namespace {

// IndirizziEmail(1), when it can take a mail.
QString DestinatarioAllarmi(const ImpostazioniLink& impostazioni) {
    const QString& indirizzo = impostazioni.IndirizzoEmail1;
    return (!indirizzo.isEmpty() && indirizzo.contains(u'@')) ? indirizzo : QString();
}

}  // namespace

void Collegamento::tmrConn_Timer() {
    --stato_.ContatoreConnessione;
    ZUB_TRACE(QStringLiteral(" >> tmrConn_Timer - valore di ContatoreConnessione : %1")
                  .arg(stato_.ContatoreConnessione));
    FamigliaProtocollo& famiglia = Famiglia();
    famiglia.PassoWatchdog();
    if (stato_.ContatoreConnessione > 0) return;
    famiglia.ConnessionePersa();
}

void Collegamento::PassoLogout() {
    // The OFF LINE button announces the logout before its request is written; a
    // reply still on its way must not close the link ahead of it, or the request
    // would go out afterwards and leave a logout that never ends.
    if (casella_.comandoTP == TP_CMD_LOGOUT) return;
    if (stato_.ContatoreInfoLogout > 0) {
        --stato_.ContatoreInfoLogout;
        casella_.comandoTP = TP_CMD_INFO;
        timer_.tmrCMD->setInterval(1);
        timer_.tmrCMD->setEnabled(true);
        return;
    }
    stato_.AttesaLOGOUT = false;
    timer_.TmrLogout->setEnabled(false);
    if (Impostazioni().AccessoInstallatore) vista_.barra.AbilitaSSCommand(1, true);
    vista_.barra.AbilitaSSCommand(0, true);
    vista_.barra.AbilitaSSCommand(4, false);
    if (Trasporto().ChiusuraTracciata())
        ZUB_TRACE(QStringLiteral(
            " >> TmrScheduleX_Timer : - If AttesaLOGOUT And Dlogin = OKTAR_RST - Tcp1.Close "));
    ChiudiCollegamento();
    timer_.TmrScheduleX->setEnabled(false);
}

void Collegamento::TmrLogout_Timer() {
    timer_.TmrLogout->setEnabled(false);
    stato_.AttesaLOGOUT = false;
    stato_.ContatoreInfoLogout = 0;
    if (Trasporto().ChiusuraTracciata()) ZUB_TRACE(QStringLiteral(" >> TmrLogout_Timer : Tcp1.Close "));
    ChiudiCollegamento();
    timer_.tmrCMD->setEnabled(false);
    console_->AbilitaTimer1sec(false);
    vista_.barra.AbilitaSSCommand(0, true);
    if (Impostazioni().AccessoInstallatore) vista_.barra.AbilitaSSCommand(1, true);
    timer_.TmrScheduleX->setEnabled(false);
    vista_.messaggi.ImpostaTestoMessaggio(QStringLiteral(" "));
    vista_.messaggi.VisibileImgVisMess(false);
    vista_.messaggi.VisibileImgAttesa(false);
}

void Collegamento::TmrRiconnessione_Timer() {
    ZUB_TRACE(QStringLiteral(" >> TmrRiconnessione : attivo "));
    if (stato_.Dlogin == OKTAR_RST) {
        ZUB_TRACE(QStringLiteral(" >> TmrRiconnessione : Dlogin = OKTAR_RST simulo tasto premuto ONLINE "));
        SSCommand_Click(0);
        return;
    }
    ZUB_TRACE(QStringLiteral(" >> TmrRiconnessione : disattivo il timer e l'eventuale suono d'allarme. "));
    timer_.TmrRiconnessione->setEnabled(false);
    console_->AbilitaTmrRipSBlaster(false);
    const QString destinatario = DestinatarioAllarmi(Impostazioni());
    if (Impostazioni().EmailSistemaDisconnesso == 1 && !destinatario.isEmpty())
        console_->InviaEmail(destinatario, Msg(244), Msg(272));
}
