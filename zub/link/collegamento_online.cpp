// The link buttons of the command bar: ON LINE opens the transport and starts
// the login, the OFF LINE button ends the session; the bar's error policy.

#include "zub/frame/nome_file_log.h"
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/famiglia_protocollo.h"
#include "zub/link/log_connessione.h"
#include "zub/link/mod_dns.h"
#include "zub/link/serial_control.h"
#include "zub/link/servizi_console_link.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/sessione_classica.h"
#include "zub/link/sessione_x.h"
#include "zub/link/socket_control.h"
#include "zub/link/trasporto_seriale.h"
#include "zub/link/trasporto_socket.h"
#include "zub/link/vista_link.h"

namespace {
// The socket's receive buffer before every connect.
constexpr int kBufferRicezioneSocket = 32768;
// A failed step without a system error number of its own.
constexpr int kErroreGenerico = -1;
}  // namespace

void Collegamento::SSCommand_Click(int Index) {
    stato_.EseguitoComandoManuale = false;
    if (Index == 0) PremutoTastoONLine();
    if (Index == 4) PremutoTastoOFFLineManuale();
}

bool Collegamento::SSCommand_Click_Errore(int numero, const QString& testo) {
    const bool riconnessione = Impostazioni().RiconnessioneAutomatica != 0;
    if (numero == SocketControl::kErrorTimedOut || numero == SocketControl::kErrorRefused) {
        // Also with automatic reconnection: the operator sees the failure and the next attempt follows.
        if (!riconnessione) ZUB_TRACE(QStringLiteral(" >> SSCommand_Click - ERRORE numero : %1").arg(numero));
        vista_.messaggi.ImpostaTestoMessaggio(QString());
        vista_.messaggi.ImpostaTestoMessaggio(Msg(178));
        tcp1_->abort();
        stato_.StatoSocket = 0;
        PremutoTastoOFFLine();
        if (riconnessione && !timer_.TmrRiconnessione->isEnabled()) timer_.TmrRiconnessione->setEnabled(true);
        return true;
    }
    if (riconnessione) return false;
    ZUB_TRACE(QStringLiteral(" >> SSCommand_Click - ERRORE numero : %1").arg(numero));
    vista_.finestra.Messaggio(IconaMessaggio::Critica, QString(), testo);
    return false;
}

void Collegamento::ScriviLog(const QString& riga) {
    const EsitoOperazione esito = Scrivi_Riga_Log(Impostazioni().NumCliente, stato_.NomeFileLog, riga);
    if (!esito.ok) SSCommand_Click_Errore(kErroreGenerico, esito.errore);
}

void Collegamento::Inizializza_COM(int NumeroPorta) {
    pdq_->setHandshaking(false);
    pdq_->setPortNumber(NumeroPorta);
    pdq_->close();
    pdq_->setSettings(QStringLiteral("57600,N,8,1"));
    pdq_->setReceiveThreshold(1);
}

void Collegamento::Tcp1_Errore(int numero, const QString& testo) {
    if (Impostazioni().RiconnessioneAutomatica != 0) return;
    vista_.finestra.Messaggio(IconaMessaggio::Critica, QStringLiteral("ZUB"),
                              QStringLiteral("ERROR #%1: %2").arg(numero).arg(testo));
}

// False when the connect failed and the press ends.
bool Collegamento::ConnettiSocket(const QString& host) {
    const qint32 porta = Impostazioni().Port_IP_KOVRA;
    vista_.messaggi.VisibileImgAttesa(true);
    vista_.messaggi.ImpostaTestoMessaggio(Msg(176));
    vista_.messaggi.AbilitaTmrVisMes(true);
    tcp1_->close();
    ZUB_TRACE(QStringLiteral(" >> SSCommand_Click : %1  : %2 - MappaCliente.Port_IP_KOVRA : %3")
                  .arg(Impostazioni().UsoDNS ? QStringLiteral("Tmp_IP_KOVRA") : QStringLiteral("StrIP_KOVRA"))
                  .arg(host)
                  .arg(porta));
    tcp1_->setReceiveBufferSize(kBufferRicezioneSocket);
    const SocketControl::Result esito = tcp1_->connectTo(host, porta);
    if (!esito.ok && SSCommand_Click_Errore(esito.number, esito.text)) return false;
    stato_.StatoSocket = static_cast<int16_t>(tcp1_->state());
    return true;
}

void Collegamento::ApriSeriale() {
    Inizializza_COM(Impostazioni().PortaCOM);
    pdq_->discardInput();
    Attendi(1000);
    const EsitoOperazione aperta = pdq_->open();
    if (!aperta.ok)
        SSCommand_Click_Errore(kErroreGenerico, pdq_->deviceName() + QStringLiteral(": ") + aperta.errore);
    pdq_->setDtr(true);
    pdq_->setReceiveThreshold(1);
    ricezione_.reset();
    casella_.lung_tx = 0;
    Attendi(1000);
}

void Collegamento::PremutoTastoONLine() {
    PrendiImpostazioni();
    const ImpostazioniLink& m = impostazioni_;
    if (m.UsoTCP)
        trasporto_ = socket_;
    else
        trasporto_ = seriale_;
    console_->RiavviaContatoreClip();
    if (!m.ImmagineMappa1) {
        vista_.finestra.Messaggio(IconaMessaggio::Avviso, QString(), Msg(257));
        return;
    }
    // A logout left over from the last connection must not close or end this one.
    if (timer_.TmrLogout->isEnabled()) {
        timer_.TmrLogout->setEnabled(false);
        stato_.AttesaLOGOUT = false;
        stato_.ContatoreInfoLogout = 0;
    }
    if (casella_.comandoTP == TP_CMD_LOGOUT) casella_.comandoTP = TP_CMD_NOACTION;

    if (m.ModoManager) vista_.finestra.ImpostaControlloManagerSospeso(false);
    stato_.NomeFileLog.clear();
    stato_.NomeFileLogPrecedente.clear();
    if (m.SalvaLogEventi == 1) {
        stato_.NomeFileLog = Nome_File_Log(TempoZub::Data());
        stato_.NomeFileLogPrecedente = stato_.NomeFileLog;
        ScriviLog(RigaInizioConnessione(TempoZub::Ora()));
    }
    if (m.LogonAutomatico == 0) vista_.barra.FuocoSSCommand(0);
    vista_.console.ConsoleOnLine(m.RST_STOP_ALLARMI == 1);

    stato_.AttesaLOGIN = false;
    mappa_->AzzeraZonaApertaConSettoreAcceso();
    stato_.Aggiorna_Mappa = false;
    vista_.finestra.AzzeraPosizionamento();
    stato_.Premuto_OFFLINE = false;
    stato_.RicezioneInCorso = false;
    console_->AzzeraRiproduzioneFonie();

    vista_.barra.AbilitaSSCommand(0, false);
    vista_.barra.AbilitaSSCommand(4, true);
    vista_.barra.AbilitaSSCommand(1, false);
    vista_.barra.AbilitaSSCommand(2, false);

    if (m.TipoLink == Protocollo_X)
        famiglia_ = x_.get();
    else
        famiglia_ = classica_.get();
    ricezione_.setTipoLink(famiglia_->TipoLink());
    famiglia_->OnLine();

    if (m.UsoTCP && m.UsoDNS) {
        stato_.Tmp_IP_KOVRA = IP_Da_Nome_Host(m.NomeDNS);
        if (stato_.Tmp_IP_KOVRA.isEmpty()) {
            vista_.finestra.Messaggio(IconaMessaggio::Avviso, QStringLiteral("Info"), Msg(234));
            vista_.messaggi.VisibileImgAttesa(false);
            vista_.messaggi.ImpostaTestoMessaggio(QString());
            vista_.messaggi.AbilitaTmrVisMes(false);
            SSCommand_Click(4);
        } else if (!ConnettiSocket(stato_.Tmp_IP_KOVRA)) {
            return;
        }
    } else if (m.UsoTCP) {
        if (!ConnettiSocket(m.StrIP_KOVRA)) return;
    } else {
        ApriSeriale();
    }

    if (!stato_.Premuto_OFFLINE) famiglia_->AvviaSessione();
}

void Collegamento::PremutoTastoOFFLineManuale() {
    console_->AbilitaTimer1sec(false);
    timer_.TmrRiconnessione->setEnabled(false);
    stato_.AttesaLOGOUT = true;
    if (Impostazioni().ModoManager) vista_.finestra.ImpostaControlloManagerSospeso(true);
    stato_.AttivaClearScreen = true;
    stato_.RicezioneInCorso = false;
    PremutoTastoOFFLine();
    vista_.finestra.PuntatoreNormale();
    stato_.NumeroSessione = 0;
    vista_.messaggi.VisibileImgAttesa(false);
    vista_.messaggi.ImpostaTestoMessaggio(QString());
}
