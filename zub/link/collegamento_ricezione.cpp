// The receive handlers of the serial port and the socket: settle, read, run the
// bytes through the receive machine and hand the message on.
#include <QElapsedTimer>
#include <QTimer>

#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/percorsi_classici.h"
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

void Collegamento::RiavviaPollX(int attesaMs) {
    if (attesaMs > 0) Attendi(attesaMs);
    timer_.TmrScheduleX->setInterval(1);
    timer_.TmrScheduleX->setEnabled(true);
}

void Collegamento::ProgressoMemoria() {
    if (casella_.comandoTP != TP_CMD_MEM || !stato_.EseguitoComandoManuale ||
        stato_.ArrivataRispostaComandoManuale)
        return;
    const QString testo = vista_.messaggi.TestoMessaggio();
    vista_.messaggi.ImpostaTestoMessaggio(testo.size() > 55 ? MessaggioConSpazi(123) : testo + u'>');
}

// Waits until the input stops growing: LimiteStabile + 1 checks in a row that
// find the count unchanged.
int Collegamento::Assestamento(TrasportoLink& trasporto, int LenBuffer, int Sleep_Time, int LimiteStabile) {
    QElapsedTimer trascorso;
    trascorso.start();
    int lenbuffer1x = LenBuffer;
    int CountBuffer = 0;
    Attendi(trasporto.Tempi().primaAttesaAssestamento);
    while (trascorso.elapsed() < kLimiteAssestamentoMs) {
        stato_.ContatoreConnessione = 35;
        Attendi(Sleep_Time);
        LenBuffer = trasporto.InAttesa();
        if (LenBuffer == lenbuffer1x) {
            if (CountBuffer == LimiteStabile) break;
            lenbuffer1x = trasporto.InAttesa();
            Attendi(Sleep_Time);
            ++CountBuffer;
        } else {
            Attendi(Sleep_Time);
            lenbuffer1x = trasporto.InAttesa();
            CountBuffer = 0;
        }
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
    const bool x = Cliente().MappaCliente.TipoLink == Protocollo_X;

    timer_.TmrScheduleX->setEnabled(false);
    stato_.ContatoreConnessione = 35;
    stato_.ScheduleXRiattivato = false;
    stato_.RicezioneInCorso = true;
    ProgressoMemoria();
    const TempiTrasporto& tempi = seriale_->Tempi();
    const bool memoria = casella_.comandoTP == TP_CMD_MEM;
    const int Sleep_Time =
        stato_.OverTimeError + (memoria ? tempi.passoAssestamentoMemoria : tempi.passoAssestamento);
    const int LimiteStabile = memoria ? tempi.conteggiStabiliMemoria : tempi.conteggiStabili;

    if (pdq_->inputCount() == 0) return;
    if (!x) {
        // --- classic family: a message still being handled drops this read ---
        if (!classico_) {
            pdq_->discardInput();
            return;
        }
        if (classico_->PDQ_LetturaScartata(*this)) return;
    }

    int LenBuffer = pdq_->inputCount();
    if (x) LenBuffer = Assestamento(*seriale_, LenBuffer, Sleep_Time, LimiteStabile);
    stato_.ContatoreConnessione = 35;
    if (!x) LenBuffer = classico_->PDQ_Assestamento(*this);  // --- classic family ---

    const QByteArray DataBuffer = pdq_->readInput();
    pdq_->discardInput();
    ricezione_.beginRead(LenBuffer);
    ricezione_.feed(DataBuffer.left(LenBuffer));
    const ReadResult esito = ricezione_.endRead();

    if (x) {
        stato_.RicezioneInCorso = false;
        if (esito == ReadResult::BurstComplete) {
            timer_.TmrSendINFO->setEnabled(false);
            ZUB_TRACE(QStringLiteral(" >> PDQ : Fine Pacchetto"));
            Host_gest_x(ricezione_.messaggio());
            ricezione_.clearMessage();
            pdq_->discardInput();
            RiavviaPollX(0);
        } else if (esito == ReadResult::BurstIncomplete || esito == ReadResult::BurstDropped) {
            // Dropped whole, and the poll goes on as after an incomplete socket read,
            // instead of waiting for the watchdog.
            ZUB_TRACE(QStringLiteral(
                ">> PDQ : RICEZIONE ANOMALA ; Scartato il pacchetto perchè NON COMPLETO e riattivato "
                "TmrScheduleX "));
            ricezione_.reset();
            RiavviaPollX(250);
        } else {
            ZUB_TRACE(QStringLiteral(
                ">> PDQ : RICEZIONE ANOMALA ; Scartato il pacchetto e riattivato TmrScheduleX "));
            RiavviaPollX(0);
        }
    } else {
        classico_->PDQ_Messaggio(*this, esito);  // --- classic family: host_gest ---
    }
    stato_.ContatoreConnessione = 35;
}

void Collegamento::Tcp1_Receive() {
    if (RicezioneRinviata(*socket_)) return;
    Ingresso ingresso(ricezioneAttiva_, stato_.RicezioneInCorso);
    if (Cliente().MappaCliente.TipoLink != Protocollo_X) {
        // --- classic family on a socket ---
        if (classico_) {
            classico_->Tcp1_Receive(*this);
        } else {
            QByteArray scarto;
            tcp1_->receive(scarto);
        }
        return;
    }

    ZUB_TRACE(QStringLiteral(" >> TCP1_Receive : START "));
    stato_.ContatoreConnessione = 35;
    timer_.TmrScheduleX->setEnabled(false);
    stato_.ScheduleXRiattivato = false;
    stato_.RicezioneInCorso = true;
    ricezione_.reset();
    const TempiTrasporto& tempi = socket_->Tempi();
    const bool memoria = casella_.comandoTP == TP_CMD_MEM;
    const int Sleep_Time =
        stato_.OverTimeError + (memoria ? tempi.passoAssestamentoMemoria : tempi.passoAssestamento);
    const int LimiteStabile = memoria ? tempi.conteggiStabiliMemoria : tempi.conteggiStabili;

    Assestamento(*socket_, socket_->InAttesa(), Sleep_Time, LimiteStabile);
    const QByteArray DataBuffer = socket_->Leggi();
    stato_.ContatoreConnessione = 35;
    // Everything that arrived is taken: nothing read may be lost between the last count and the read.
    const ReadResult esito = ricezione_.read(DataBuffer);

    stato_.RicezioneInCorso = false;
    if (esito == ReadResult::BurstComplete) {
        timer_.TmrSendINFO->setEnabled(false);
        stato_.ContatoreConnessione = 35;
        Host_gest_x(ricezione_.messaggio());
        ricezione_.clearMessage();
    } else {
        stato_.ContatoreConnessione = 35;
        ZUB_TRACE(
            QStringLiteral(" >> TCP1_Receive : ATTENZIONE - RICEZIONE ANOMALA ; Scartato il pacchetto perchè "
                           "NON COMPLETO ."));
        if (stato_.CountErroriRicezioneDati < 3) {
            ++stato_.CountErroriRicezioneDati;
        } else {
            stato_.CountErroriRicezioneDati = 0;
            if (stato_.OverTimeError < 110) stato_.OverTimeError += 10;
        }
        ricezione_.reset();
        RiavviaPollX(250);
    }
    if (stato_.Dlogin == OKTAR_RST && stato_.AttesaLOGOUT) {
        RiavviaPollX(250);
        ricezione_.reset();
    }
    ZUB_TRACE(QStringLiteral(" >> Tcp1_Receive : FINE "));
}
