// The protocol X parts of the shared link procedures: going on and off line,
// the receive handlers, the transmitter and the watchdog.
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/richieste.h"
#include "zub/link/serial_control.h"
#include "zub/link/servizi_console_link.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/sessione_x.h"
#include "zub/link/traccia_inviati.h"
#include "zub/link/trasporto_link.h"
#include "zub/link/trasporto_seriale.h"
#include "zub/link/trasporto_socket.h"
#include "zub/link/vista_link.h"

namespace {

QByteArray Bytes(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

// IndirizziEmail(1), when it can take a mail.
QString DestinatarioAllarmi(const ImpostazioniLink& impostazioni) {
    const QString& indirizzo = impostazioni.IndirizzoEmail1;
    return (!indirizzo.isEmpty() && indirizzo.contains(u'@')) ? indirizzo : QString();
}

}  // namespace

SessioneX::SessioneX(Collegamento& link)
    : link_(link),
      stato_(link.Stato()),
      timer_(link.Timer()),
      casella_(link.Casella()),
      vista_(link.Vista()) {}

int SessioneX::TipoLink() const { return Protocollo_X; }

void SessioneX::OnLine() {
    link_.Tabelle().Azzera_Stati_X();
    vista_.pannelli.PannelliOnLineX();
}

void SessioneX::AvviaSessione() {
    ZUB_TRACE(QStringLiteral(" >> SSCommand_Click : MappaCliente.TipoLink = 1  -  Premuto_ONLINE = True "));
    stato_.Premuto_ONLINE = true;
    stato_.IntervalloScheduleX = 700;
    timer_.TmrScheduleX->setInterval(stato_.IntervalloScheduleX);
    vista_.console.AbilitaComandiX();
    stato_.AttesaLOGIN = true;
    stato_.LoginInviato = false;
    vista_.messaggi.VisibileImgAttesa(true);
    vista_.messaggi.ImpostaTestoMessaggio(Msg(123));
    stato_.NumeroSessione = 0;
    stato_.CountErroriRicezioneDati = 0;
    stato_.OverTimeError = 0;
    casella_.comandoTP = TP_CMD_INFO;
    timer_.tmrCMD->setEnabled(true);
    ZUB_TRACE(QStringLiteral(" >> SSCommand_Click : tmrCMD.Enabled = True  -  comandoTP = TP_CMD_INFO "));
    stato_.ContatoreSendInfo = 5;
    timer_.TmrSendINFO->setEnabled(true);
    ZUB_TRACE(QStringLiteral(" >> SSCommand_Click : TmrSendINFO.Enabled = True  -  ContatoreSendInfo = 5 "));
    if (link_.Impostazioni().LogonAutomatico == 0) vista_.finestra.FuocoFinestra();
}

void SessioneX::OffLine() {
    const ImpostazioniLink& m = link_.Impostazioni();
    timer_.TmrScheduleX->setEnabled(false);
    // Nothing of the login waits any more: a late reply finds no one to log in.
    stato_.AttesaLOGIN = false;
    stato_.LoginInviato = false;
    stato_.AttesaSYSVERSION = false;
    timer_.TmrSendINFO->setEnabled(false);
    timer_.TmrLogin->setEnabled(false);
    link_.Tabelle().Azzera_Stati_OffLine_X(m.NumZone, m.NumUscite, m.SettoriAbilitati);
    vista_.pannelli.PannelliOffLineX(m.SettoriAbilitati);
    link_.Sistema().Azzera_Periferiche_OffLine();
}

void SessioneX::RichiestaCostruita() {
    ZUB_TRACE(QStringLiteral(" >> tmrCMD : comandoTP - ") + Nome_comandoTP(casella_.comandoTP) + u' ');
}

void SessioneX::Invia(const std::vector<uint8_t>& txmsg) {
    if (stato_.RicezioneInCorso) {
        ZUB_TRACE(QStringLiteral(" >> tmrSend_Timer : repeatTX "));
    } else {
        if (casella_.comandoTP == TP_CMD_MEM) {
            timer_.TmrScheduleX->setEnabled(false);
            link_.Attendi(1500);
        }
        link_.Trasporto().Scrivi(Bytes(txmsg));
        casella_.lung_tx = 0;
        ZUB_TRACE(QStringLiteral(" >> tmrSend_Timer - Dato inviato : ") + BytesTracciaInviati(txmsg));
    }

    if (stato_.EseguitoComandoManuale && !stato_.RichiestaStatoInviata) {
        vista_.messaggi.ImpostaTestoMessaggio(Msg(123));
        vista_.messaggi.VisibileImgAttesa(true);
        timer_.TmrScheduleX->setInterval(1);
        timer_.TmrScheduleX->setEnabled(true);
    }
    if (casella_.comandoTP == TP_CMD_LOGOUT) {
        ZUB_TRACE(QStringLiteral(" >> tmrSend : comandoTP = TP_CMD_LOGOUT "));
        stato_.Dlogin = OKTAR_RST;
        timer_.tmrCMD->setEnabled(false);
        timer_.tmrSend->setEnabled(false);
        link_.Ricezione().reset();
        link_.Mappa().AzzeraZonaApertaConSettoreAcceso();
        casella_.lung_tx = 0;
        link_.Attendi(1000);
        stato_.ContatoreInfoLogout = 5;
        stato_.AttesaLOGOUT = true;
    }
    if (!stato_.EseguitoComandoManuale) casella_.comandoTP = TP_CMD_NOACTION;
    ZUB_TRACE(QStringLiteral(" >> tmrSend : USCITA timer "));
}

void SessioneX::RiavviaPollX(int attesaMs) {
    if (attesaMs > 0) link_.Attendi(attesaMs);
    timer_.TmrScheduleX->setInterval(1);
    timer_.TmrScheduleX->setEnabled(true);
}

int SessioneX::PDQ_Assestamento(int LenBuffer, int Sleep_Time, int LimiteStabile) {
    return link_.Assestamento(link_.Seriale(), LenBuffer, Sleep_Time, LimiteStabile);
}

void SessioneX::PDQ_Messaggio(ReadResult esito) {
    RicezioneZb& ricezione = link_.Ricezione();
    stato_.RicezioneInCorso = false;
    if (esito == ReadResult::BurstComplete) {
        timer_.TmrScheduleX->setEnabled(false);
        timer_.TmrSendINFO->setEnabled(false);
        ZUB_TRACE(QStringLiteral(" >> PDQ : Fine Pacchetto"));
        Host_gest_x(ricezione.messaggio());
        ricezione.clearMessage();
        link_.PDQ().discardInput();
        RiavviaPollX(0);
    } else if (esito == ReadResult::BurstIncomplete || esito == ReadResult::BurstDropped) {
        // Dropped whole, and the poll goes on as after an incomplete socket read,
        // instead of waiting for the watchdog.
        ZUB_TRACE(QStringLiteral(
            ">> PDQ : RICEZIONE ANOMALA ; Scartato il pacchetto perchè NON COMPLETO e riattivato "
            "TmrScheduleX "));
        ricezione.reset();
        RiavviaPollX(250);
    } else {
        // Bytes that held no burst: the poll goes on, a little later, as after a dropped one.
        ZUB_TRACE(
            QStringLiteral(">> PDQ : RICEZIONE ANOMALA ; Scartato il pacchetto e riattivato TmrScheduleX "));
        RiavviaPollX(250);
    }
}

void SessioneX::Tcp1_Receive() {
    TrasportoLink& socket = link_.Socket();
    RicezioneZb& ricezione = link_.Ricezione();
    ZUB_TRACE(QStringLiteral(" >> TCP1_Receive : START "));
    // Bytes alone neither reload the watchdog (a reply of the session does, in
    // Host_gest_x) nor stop a pending poll step (a whole burst does).
    stato_.RicezioneInCorso = true;
    ricezione.reset();
    const TempiTrasporto& tempi = socket.Tempi();
    const bool memoria = casella_.comandoTP == TP_CMD_MEM;
    const int Sleep_Time =
        stato_.OverTimeError + (memoria ? tempi.passoAssestamentoMemoria : tempi.passoAssestamento);
    const int LimiteStabile = memoria ? tempi.conteggiStabiliMemoria : tempi.conteggiStabili;

    link_.Assestamento(socket, socket.InAttesa(), Sleep_Time, LimiteStabile);
    const QByteArray DataBuffer = socket.Leggi();
    // Everything that arrived is taken: nothing read may be lost between the last count and the read.
    const ReadResult esito = ricezione.read(DataBuffer);

    stato_.RicezioneInCorso = false;
    if (esito == ReadResult::BurstComplete) {
        timer_.TmrScheduleX->setEnabled(false);
        timer_.TmrSendINFO->setEnabled(false);
        Host_gest_x(ricezione.messaggio());
        ricezione.clearMessage();
    } else {
        ZUB_TRACE(
            QStringLiteral(" >> TCP1_Receive : ATTENZIONE - RICEZIONE ANOMALA ; Scartato il pacchetto perchè "
                           "NON COMPLETO ."));
        if (stato_.CountErroriRicezioneDati < 3) {
            ++stato_.CountErroriRicezioneDati;
        } else {
            stato_.CountErroriRicezioneDati = 0;
            if (stato_.OverTimeError < 110) stato_.OverTimeError += 10;
        }
        ricezione.reset();
        RiavviaPollX(250);
    }
    if (stato_.Dlogin == OKTAR_RST && stato_.AttesaLOGOUT) {
        RiavviaPollX(250);
        ricezione.reset();
    }
    ZUB_TRACE(QStringLiteral(" >> Tcp1_Receive : FINE "));
}

void SessioneX::PassoWatchdog() {
    if (stato_.ContatoreConnessione > 18 || stato_.ScheduleXRiattivato) return;
    stato_.ScheduleXRiattivato = true;
    if (timer_.TmrScheduleX->isEnabled()) return;
    // A command dropped here takes its time-out with it, or that would fail the next command.
    if (stato_.EseguitoComandoManuale) timer_.TmrNONEseguitoComandoManuale->setEnabled(false);
    stato_.EseguitoComandoManuale = false;
    stato_.AttesaRispostaComandoManuale = 0;
    stato_.AggiornamentoImmagine = false;
    stato_.ProssimaASK = TP_ASK_STATO_ZONE;
    RiavviaPollX(0);
    ZUB_TRACE(QStringLiteral(" >> tmrConn_Timer - RIATTIVATO TIMER SCHEDULAZIONE X - TmrScheduleX"));
}

void SessioneX::ConnessionePersa() {
    const ImpostazioniLink& m = link_.Impostazioni();
    link_.Mappa().SequenzaAutomatica(0);
    stato_.Dlogin = OKTAR_RST;
    link_.RicaricaWatchdog();
    vista_.messaggi.VisibileImgVisMess(true);
    vista_.messaggi.ImpostaTestoMessaggio(Msg(39));
    stato_.AttivaClearScreen = true;
    link_.PremutoTastoOFFLine();
    if (m.AllarmeAudioDisconnessione == 1) {
        ZUB_TRACE(QStringLiteral(
            " >> tmrConn_Timer - Attivo TmrRipSBlaster per riproduzione audio allarme sistema disconesso "));
        link_.Console().AbilitaTmrRipSBlaster(true);
    }
    const QString destinatario = DestinatarioAllarmi(m);
    if (m.EmailSistemaDisconnesso == 1 && !destinatario.isEmpty())
        link_.Console().InviaEmail(destinatario, Msg(165), Msg(166));
    if (m.RiconnessioneAutomatica == 1) {
        ZUB_TRACE(
            QStringLiteral(" >> tmrConn_Timer - Attivo TmrRiconnessione per la riconnessione automatica "));
        timer_.TmrRiconnessione->setEnabled(true);
    }
}
