// The link watchdog tmrConn, the logout fallback TmrLogout and the automatic
// reconnection TmrRiconnessione with the link-loss alarm and e-mails.
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/percorsi_classici.h"
#include "zub/link/servizi_console_link.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/trasporto_link.h"
#include "zub/link/vista_link.h"

namespace {

// IndirizziEmail(1), when it can take a mail.
QString DestinatarioAllarmi() {
    const QString& indirizzo = Cliente().MappaCliente.IndirizziEmail[1];
    return (!indirizzo.isEmpty() && indirizzo.contains(u'@')) ? indirizzo : QString();
}

}  // namespace

void Collegamento::tmrConn_Timer() {
    --stato_.ContatoreConnessione;
    ZUB_TRACE(QStringLiteral(" >> tmrConn_Timer - valore di ContatoreConnessione : %1")
                  .arg(stato_.ContatoreConnessione));
    const bool x = Cliente().MappaCliente.TipoLink == Protocollo_X;
    if (x && stato_.ContatoreConnessione <= 18 && !stato_.ScheduleXRiattivato) {
        stato_.ScheduleXRiattivato = true;
        if (!timer_.TmrScheduleX->isEnabled()) {
            // A command dropped here takes its time-out with it, or that would fail the next command.
            if (stato_.EseguitoComandoManuale) timer_.TmrNONEseguitoComandoManuale->setEnabled(false);
            stato_.EseguitoComandoManuale = false;
            stato_.AttesaRispostaComandoManuale = 0;
            stato_.AggiornamentoImmagine = false;
            stato_.ProssimaASK = TP_ASK_STATO_ZONE;
            RiavviaPollX(0);
            ZUB_TRACE(QStringLiteral(" >> tmrConn_Timer - RIATTIVATO TIMER SCHEDULAZIONE X - TmrScheduleX"));
        }
    }
    if (stato_.ContatoreConnessione > 0) return;
    if (x)
        ConnessionePersaX();
    else
        ConnessionePersaClassica();
}

void Collegamento::ConnessionePersaClassica() {
    // --- classic family ---
    if (classico_)
        classico_->ConnessionePersa(*this);
    else
        timer_.tmrConn->setEnabled(false);
}

void Collegamento::ConnessionePersaX() {
    const Dati_Cliente& m = Cliente().MappaCliente;
    mappa_->SequenzaAutomatica(0);
    stato_.Dlogin = OKTAR_RST;
    stato_.ContatoreConnessione = 35;
    vista_.messaggi.VisibileImgVisMess(true);
    vista_.messaggi.ImpostaTestoMessaggio(Msg(39));
    stato_.AttivaClearScreen = true;
    PremutoTastoOFFLine();
    if (m.AllarmeAudioDisconnessione == 1) {
        ZUB_TRACE(QStringLiteral(
            " >> tmrConn_Timer - Attivo TmrRipSBlaster per riproduzione audio allarme sistema disconesso "));
        console_->AbilitaTmrRipSBlaster(true);
    }
    const QString destinatario = DestinatarioAllarmi();
    if (m.EmailSistemaDisconnesso == 1 && !destinatario.isEmpty())
        console_->InviaEmail(destinatario, Msg(165), Msg(166));
    if (m.RiconnessioneAutomatica == 1) {
        ZUB_TRACE(
            QStringLiteral(" >> tmrConn_Timer - Attivo TmrRiconnessione per la riconnessione automatica "));
        timer_.TmrRiconnessione->setEnabled(true);
    }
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
    if (ClienteStato().AccessoInstallatore) vista_.barra.AbilitaSSCommand(1, true);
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
    const QString destinatario = DestinatarioAllarmi();
    if (Cliente().MappaCliente.EmailSistemaDisconnesso == 1 && !destinatario.isEmpty())
        console_->InviaEmail(destinatario, Msg(244), Msg(272));
}
