// The classic family's paths of the link: serial reception, transmission,
// going on and off line and the lost link. The classic family runs over the
// serial line only.
#include <QByteArray>
#include <algorithm>

#include "zub/frame/run_state.h"
#include "zub/link/casella_richieste.h"
#include "zub/link/pacchetto.h"
#include "zub/link/serial_control.h"
#include "zub/link/sessione_classica.h"
#include "zub/link/stato_tabelle.h"
#include "zub/link/traccia_inviati.h"

namespace {
constexpr uint8_t kNonLoggato = 0;      // Dlogin OKTAR_RST
constexpr int kAttesaMessaggioMs = 50;  // lets the rest of a message arrive
constexpr int kAttesaChiusuraMs = 2000;
}  // namespace

bool SessioneClassica::PDQ_LetturaScartata() {
    if (!inGestione_) return false;
    amb_.PDQ().discardInput();
    return true;
}

int SessioneClassica::PDQ_Assestamento() {
    amb_.Attendi(kAttesaMessaggioMs);
    return amb_.PDQ().inputCount();
}

void SessioneClassica::PDQ_Messaggio(ReadResult esito) {
    RicezioneZb& rx = amb_.Ricezione();
    if (esito == ReadResult::Message) {
        MessaggioRx& m = rx.messaggio();
        uint8_t lun = static_cast<uint8_t>(std::clamp(m.lun_rx, 0, 255));
        inGestione_ = true;
        host_gest(m, lun);
        inGestione_ = false;
    }
    rx.clearMessage();
    amb_.PDQ().setReceiveThreshold(1);
}

void SessioneClassica::PDQ_Ricezione(int codiceEvento) {
    if (codiceEvento != SerialControl::kEventoRicezione) return;
    SerialControl& porta = amb_.PDQ();
    RicezioneZb& rx = amb_.Ricezione();
    amb_.ContatoreConnessione() = kContatoreRicezione;
    rx.reset();  // a frame never continues from one read into the next
    if (porta.inputCount() == 0) return;
    if (PDQ_LetturaScartata()) return;
    const int LenBuffer = PDQ_Assestamento();
    const QByteArray DataBuffer = porta.readInput().left(LenBuffer);
    porta.discardInput();
    PDQ_Messaggio(rx.read(DataBuffer));
    amb_.ContatoreConnessione() = kContatoreRicezione;
}

void SessioneClassica::ScriviPacchetto(const std::vector<uint8_t>& txmsg) {
    SerialControl& porta = amb_.PDQ();
    porta.discardOutput();
    for (uint8_t b : txmsg) porta.write(QByteArray(1, static_cast<char>(b)));
}

void SessioneClassica::tmrSend_Timer() {
    amb_.tmrSend().setEnabled(false);
    CasellaRichieste& c = amb_.Casella();
    if (c.lung_tx == 0) {
        ZUB_TRACE(QStringLiteral(" >> tmrSend_Timer : Uscita per lunghezza lung_tx=0 "));
        return;
    }
    const std::vector<uint8_t> txmsg = Componi_Pacchetto(c);
    ScriviPacchetto(txmsg);
    c.lung_tx = 0;
    ZUB_TRACE(QStringLiteral(" >> tmrSend_Timer - Dato inviato : ") + BytesTracciaInviati(txmsg));
    c.comandoTP = TP_CMD_NOACTION;
    ZUB_TRACE(QStringLiteral(" >> tmrSend : USCITA timer "));
}

void SessioneClassica::OnLine() {
    amb_.Tabelle().Azzera_Stati();
    // A logout asked for while going off line was never sent; it must not
    // become the first answer of this connection.
    amb_.Casella().comandoTP = TP_CMD_NOACTION;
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
    amb_.tmrCMD().setEnabled(false);
    amb_.tmrSend().setEnabled(false);
    amb_.Attendi(kAttesaChiusuraMs);
    amb_.Ricezione().reset();
    amb_.AzzeraZonaApertaConSettoreAcceso();
    amb_.Casella().lung_tx = 0;
    SerialControl& porta = amb_.PDQ();
    porta.discardInput();
    porta.setDtr(false);
    porta.close();
    amb_.Vista().FuoriLineaClassica();
}

void SessioneClassica::ConnessionePersa() {
    amb_.Vista().MessaggioLinkPerso(Msg(39));
    amb_.tmrConn().setEnabled(false);
    amb_.Dlogin() = kNonLoggato;
    amb_.AvviaTimer1();
    amb_.AvviaTimer2();
}
