// The classic family's paths of the link: serial reception, transmission,
// going on and off line, the lost link and what the session shows. The
// classic family runs over the serial line only.
#include <QByteArray>
#include <algorithm>

#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/casella_richieste.h"
#include "zub/link/collegamento.h"
#include "zub/link/serial_control.h"
#include "zub/link/servizi_console_link.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/sessione_classica.h"
#include "zub/link/socket_control.h"
#include "zub/link/stato_tabelle.h"
#include "zub/link/traccia_inviati.h"
#include "zub/link/vista_link.h"

namespace {
constexpr uint8_t kNonLoggato = 0;      // Dlogin OKTAR_RST
constexpr int kAttesaMessaggioMs = 50;  // lets the rest of a message arrive
constexpr int kAttesaChiusuraMs = 2000;
}  // namespace

int SessioneClassica::TipoLink() const { return Protocollo_Classico; }

bool SessioneClassica::PDQ_LetturaScartata() {
    if (!inGestione_) return false;
    link_.PDQ().discardInput();
    return true;
}

int SessioneClassica::PDQ_Assestamento(int, int, int) {
    link_.Attendi(kAttesaMessaggioMs);
    return link_.PDQ().inputCount();
}

void SessioneClassica::PDQ_Messaggio(ReadResult esito) {
    RicezioneZb& rx = link_.Ricezione();
    if (esito == ReadResult::Message) {
        MessaggioRx& m = rx.messaggio();
        uint8_t lun = static_cast<uint8_t>(std::clamp(m.lun_rx, 0, 255));
        inGestione_ = true;
        host_gest(m, lun);
        inGestione_ = false;
        // A checked message is the panel's sign of life; bytes alone are not.
        link_.RicaricaWatchdog();
    }
    rx.clearMessage();
    link_.PDQ().setReceiveThreshold(1);
}

void SessioneClassica::Tcp1_Receive() {
    QByteArray scarto;
    link_.Tcp1().receive(scarto);
    link_.Ricezione().reset();
    ZUB_TRACE(QStringLiteral(
        " >> TCP1_Receive : USCITA ANOMALA ; protocollo classico solo su linea seriale, dati scartati "));
}

void SessioneClassica::Invia(const std::vector<uint8_t>& txmsg) {
    SerialControl& porta = link_.PDQ();
    porta.discardOutput();
    for (uint8_t b : txmsg) porta.write(QByteArray(1, static_cast<char>(b)));
    link_.Casella().lung_tx = 0;
    ZUB_TRACE(QStringLiteral(" >> tmrSend_Timer - Dato inviato : ") + BytesTracciaInviati(txmsg));
    link_.Casella().comandoTP = TP_CMD_NOACTION;
    ZUB_TRACE(QStringLiteral(" >> tmrSend : USCITA timer "));
}

void SessioneClassica::OnLine() {
    link_.Tabelle().Azzera_Stati();
    link_.Vista().console.VisibiliComandiX(false);
    // A logout asked for while going off line was never sent; it must not
    // become the first answer of this connection.
    link_.Casella().comandoTP = TP_CMD_NOACTION;
    TmrSchedulazioneASK_.setEnabled(false);
    InizioSchedulazioneASK = false;
    AttivaSchedulazioneASK = false;
    FineSchedulazioneASK = false;
}

void SessioneClassica::FermaSchedulazione() {
    AttivaSchedulazioneASK = false;
    ContatoreSchedulazione = kIdlePrimaDelCiclo;
    // A request of the cycle still due would go out after the port has closed.
    TmrSchedulazioneASK_.setEnabled(false);
}

void SessioneClassica::OffLine() {
    link_.Timer().tmrCMD->setEnabled(false);
    link_.Timer().tmrSend->setEnabled(false);
    link_.Attendi(kAttesaChiusuraMs);
    link_.Ricezione().reset();
    link_.Mappa().AzzeraZonaApertaConSettoreAcceso();
    link_.Casella().lung_tx = 0;
    SerialControl& porta = link_.PDQ();
    porta.discardInput();
    porta.setDtr(false);
    porta.close();
    FuoriLineaClassica();
}

void SessioneClassica::ConnessionePersa() {
    MessaggioLinkPerso(Msg(39));
    link_.Timer().tmrConn->setEnabled(false);
    link_.Stato().Dlogin = kNonLoggato;
    link_.Console().AvviaTimer1();
    link_.Mappa().AvviaTimer2();
}

void SessioneClassica::MessaggioConIcona(const QString& riga) {
    VistaLink& v = link_.Vista();
    v.messaggi.ImpostaTestoMessaggio(riga);
    v.messaggi.VisibileImgVisMess(true);
    v.messaggi.AbilitaTmrVisMes(true);
}

void SessioneClassica::MessaggioLinkPerso(const QString& riga) {
    VistaLink& v = link_.Vista();
    v.messaggi.VisibileImgVisMess(true);
    v.messaggi.ImpostaTestoMessaggio(riga);
}

void SessioneClassica::NascondiMessaggio() {
    VistaLink& v = link_.Vista();
    v.messaggi.VisibileImgVisMess(false);
    v.messaggi.ImpostaTestoMessaggio(QString());
}

void SessioneClassica::FineAttesa() {
    VistaLink& v = link_.Vista();
    v.messaggi.VisibileImgAttesa(false);
    v.messaggi.ImpostaTestoMessaggio(QString());
}

// ON LINE disabled, OFF LINE enabled, the console lock and the automatic map
// rotation set up as for a login.
void SessioneClassica::LoginClassicoAccettato() {
    VistaLink& v = link_.Vista();
    v.barra.AbilitaSSCommand(0, false);
    v.barra.AbilitaSSCommand(4, true);
    ServiziConsoleLink& console = link_.Console();
    console.TempoBloccoTastiera() = 1;
    const ImpostazioniLink& impostazioni = link_.Impostazioni();
    if (impostazioni.BloccoTastieraAttivo == 1) {
        if (impostazioni.NumCodiciOperatore < 1)
            console.TmrBloccoTastiera().setEnabled(true);
        else
            console.cmdBlocco_Click();
    }
    link_.Mappa().SequenzaAutomatica(impostazioni.TempoSeqAuto);
}

// The end of going off line: configuration for the installer, the info page in
// its off-line look, ON LINE enabled at once.
void SessioneClassica::FuoriLineaClassica() {
    VistaLink& v = link_.Vista();
    if (link_.Impostazioni().AccessoInstallatore) v.barra.AbilitaSSCommand(1, true);
    v.pannelli.InfoOffLineClassica();
    v.barra.AbilitaSSCommand(0, true);
}
