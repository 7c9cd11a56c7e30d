// The receive handlers of the serial port and the socket: settle, read, run the
// bytes through the receive machine and hand the message on.
#include <QElapsedTimer>
#include <QTimer>

#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/famiglia_protocollo.h"
#include "zub/link/riga_attesa.h"
#include "zub/link/serial_control.h"
#include "zub/link/socket_control.h"
#include "zub/link/trasporto_seriale.h"
#include "zub/link/trasporto_socket.h"
#include "zub/link/vista_link.h"

namespace {

// A settle loop never holds the program longer than this, whatever the panel keeps sending.
constexpr qint64 kLimiteAssestamentoMs = 20000;
// A receive event that comes while a handler runs (it lets events run) is taken up this much later.
constexpr int kRitardoRicezioneMs = 20;

// Counts a handler in and out; RicezioneInCorso is false once it has returned.
class Ingresso {
public:
    Ingresso(int& profondita, bool& inCorso) : profondita_(profondita), inCorso_(inCorso) { ++profondita_; }
    ~Ingresso() {
        --profondita_;
        inCorso_ = false;
    }
    Ingresso(const Ingresso&) = delete;
    Ingresso& operator=(const Ingresso&) = delete;

private:
    int& profondita_;
    bool& inCorso_;
};

}  // namespace

void Collegamento::ProgressoMemoria() {
    if (casella_.comandoTP != TP_CMD_MEM || !stato_.EseguitoComandoManuale ||
        stato_.ArrivataRispostaComandoManuale)
        return;
    vista_.messaggi.ImpostaTestoMessaggio(RigaAttesa(vista_.messaggi.TestoMessaggio()));
}

// Waits until the input stops growing: a quiet time of 2 x LimiteStabile + 1
// steps in which it grew by less than a byte a millisecond (a burst on its way
// comes faster; a trickle of noise must not hold the program). The quiet time
// is waited in one go, as only the count at its end decides: a check at every
// step woke the program for nothing. Once the transport holds all it keeps,
// waiting brings nothing more.
int Collegamento::Assestamento(TrasportoLink& trasporto, int LenBuffer, int Sleep_Time, int LimiteStabile) {
    QElapsedTimer trascorso;
    trascorso.start();
    const int quiete = (2 * LimiteStabile + 1) * Sleep_Time;
    Attendi(trasporto.Tempi().primaAttesaAssestamento);
    LenBuffer = trasporto.InAttesa();
    while (LenBuffer < TrasportoLink::kLimiteLettura && trascorso.elapsed() < kLimiteAssestamentoMs) {
        const int lenbuffer1x = LenBuffer;
        Attendi(quiete);
        LenBuffer = trasporto.InAttesa();
        if (LenBuffer - lenbuffer1x < quiete) break;
    }
    ZUB_TRACE(QStringLiteral(" >> %1 : LenBuffer = %2").arg(trasporto.NomeTraccia()).arg(LenBuffer));
    return LenBuffer;
}

// A receive event that comes while a handler runs is raised again a little later.
bool Collegamento::RicezioneRinviata(TrasportoLink& trasporto) {
    if (ricezioneAttiva_ == 0) return false;
    QTimer::singleShot(kRitardoRicezioneMs, &trasporto, [&trasporto] {
        if (trasporto.InAttesa() > 0) emit trasporto.Ricezione();
    });
    return true;
}

void Collegamento::PDQ_Ricezione(int codiceEvento) {
    if (codiceEvento != SerialControl::kEventoRicezione) return;
    if (RicezioneRinviata(*seriale_)) return;
    Ingresso ingresso(ricezioneAttiva_, stato_.RicezioneInCorso);
    FamigliaProtocollo& famiglia = Famiglia();

    // A pending poll step stays: the family stops it once a whole burst has come.
    stato_.RicezioneInCorso = true;
    ProgressoMemoria();
    const TempiTrasporto& tempi = seriale_->Tempi();
    const bool memoria = casella_.comandoTP == TP_CMD_MEM;
    const int Sleep_Time =
        stato_.OverTimeError + (memoria ? tempi.passoAssestamentoMemoria : tempi.passoAssestamento);
    const int LimiteStabile = memoria ? tempi.conteggiStabiliMemoria : tempi.conteggiStabili;

    if (pdq_->inputCount() == 0) return;
    if (famiglia.PDQ_LetturaScartata()) return;

    // The family waits for the rest of the burst. Bytes alone do not reload the
    // watchdog: the family does, for a reply it accepts.
    const int LenBuffer = famiglia.PDQ_Assestamento(pdq_->inputCount(), Sleep_Time, LimiteStabile);

    const QByteArray DataBuffer = seriale_->Leggi();
    pdq_->discardInput();
    ricezione_.beginRead(LenBuffer);
    ricezione_.feed(DataBuffer.left(LenBuffer));
    famiglia.PDQ_Messaggio(ricezione_.endRead());
}

void Collegamento::Tcp1_Receive() {
    if (RicezioneRinviata(*socket_)) return;
    Ingresso ingresso(ricezioneAttiva_, stato_.RicezioneInCorso);
    Famiglia().Tcp1_Receive();
}
