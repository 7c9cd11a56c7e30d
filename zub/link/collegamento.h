#pragma once
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "zub/link/casella_richieste.h"
#include "zub/link/impostazioni_link.h"
#include "zub/link/ricezione_zb.h"
#include "zub/link/servizi_console_nulli.h"
#include "zub/link/servizi_mappa_nulli.h"
#include "zub/link/stato_link.h"
#include "zub/link/stato_sistema_x.h"
#include "zub/link/stato_tabelle.h"
#include "zub/link/timer_link.h"
#include "zub/link/vista_link.h"
#include "zub/link/x_elabora_stati.h"

class FamigliaProtocollo;
class SerialControl;
class ServiziConsoleLink;
class ServiziMappaLink;
class SessioneClassica;
class SessioneX;
class SocketControl;
class TrasportoLink;
class TrasportoSeriale;
class TrasportoSocket;

// The panel link of zub: the transports, the request mailbox, the transmitter,
// the receive handlers, going on and off line, the watchdog, the logout, the
// reconnection and the event-memory hand-off, with the two protocol families
// (SessioneX, SessioneClassica) inside them; ON LINE chooses the family and the
// transport. Everything runs on the user-interface thread, driven by the
// timers of TimerLink and by the transports' receive events. What it does to
// the window goes through VistaLink, what it asks of the map display and the
// console through their seams. The customer's settings come from the installed
// provider, asked at every ON LINE.
class Collegamento : public QObject {
    Q_OBJECT
public:
    // Time-outs of the operator commands (TmrNONEseguitoComandoManuale).
    static constexpr int kAttesaAccensione = 30000;
    static constexpr int kAttesaEsclusioneUscita = 10000;
    static constexpr int kAttesaMemoria = 15000;
    static constexpr int kAttesaMappa = 8000;

    explicit Collegamento(VistaLink vista, QObject* parent = nullptr);
    ~Collegamento() override;

    // Seams; nullptr puts the do-nothing default back. The objects stay the caller's.
    void ImpostaServiziMappa(ServiziMappaLink* servizi);
    void ImpostaServiziConsole(ServiziConsoleLink* servizi);
    void ImpostaFornitoreImpostazioni(FornitoreImpostazioni fornitore);
    // The settings taken at the last ON LINE; before the first, what the provider gives now.
    const ImpostazioniLink& Impostazioni();

    // Every wait of the link goes through here: by default the active transport
    // keeps reading and writing for ms milliseconds (nothing else runs). Tests
    // may put another function in (nullptr restores the default).
    using FunzioneAttesa = std::function<void(int ms)>;
    void ImpostaAttesa(FunzioneAttesa attesa);
    void Attendi(int ms);
    // The default wait, on the active transport.
    void AttesaTrasporto(int ms);
    // The transport chosen at the last ON LINE; before the first, the customer's.
    TrasportoLink& Trasporto();

    // --- Command bar ---
    // Index 0 ON LINE and 4 OFF LINE; every index first clears EseguitoComandoManuale.
    void SSCommand_Click(int Index);
    // The command bar's error policy for a failed step; true when the press ends.
    bool SSCommand_Click_Errore(int numero, const QString& testo);
    // Going off line, for every cause.
    void PremutoTastoOFFLine();
    void Inizializza_COM(int NumeroPorta);
    void Tcp1_Errore(int numero, const QString& testo);

    // --- Operator commands ---
    // A bypass (TP_CMD_ESCLS), output (TP_CMD_USCOC), arming (TP_CMD_ACCEN) or
    // event-memory (TP_CMD_MEM) request with its time-out (kAttesa...).
    void RichiediComando(uint8_t codice, int16_t parametro, uint8_t settore, int attesaMs);

    // --- Handlers and shared steps, public for the families and for tests ---
    void tmrCMD_Timer();
    void tmrSend_Timer();
    void TmrNONEseguitoComandoManuale_Timer();
    void tmrConn_Timer();
    void TmrLogout_Timer();
    void TmrRiconnessione_Timer();
    void PDQ_Ricezione(int codiceEvento);
    void Tcp1_Receive();
    // One complete protocol X reply burst; lun_rx is 0 afterwards.
    void Host_gest_x(MessaggioRx& messaggio);
    // The event-memory reply: the dump for rolt, rolt started, the command ended.
    void RispostaMemoria(MessaggioRx& m);
    // After the protocol X logout request: five TP_CMD_INFO, then the link is closed.
    void PassoLogout();
    // Waits until the input of trasporto stops growing; returns the last count.
    int Assestamento(TrasportoLink& trasporto, int LenBuffer, int Sleep_Time, int LimiteStabile);
    // The watchdog count back to its full time; the next silence gets its early restart again.
    void RicaricaWatchdog() {
        stato_.ContatoreConnessione = kRicaricaConnessione;
        stato_.ScheduleXRiattivato = false;
    }
    // The protocol X poll handed back at the end of a refresh pass: TmrScheduleX
    // enabled with the interval it has. Nothing with the classic family.
    void RiprendiPollX();
    // Closes the active transport and stops the watchdog, which has no link left to
    // watch. Closing a closed link does nothing.
    void ChiudiCollegamento();

    // --- State ---
    StatoLink& Stato() { return stato_; }
    const StatoLink& Stato() const { return stato_; }
    TimerLink& Timer() { return timer_; }
    CasellaRichieste& Casella() { return casella_; }
    RicezioneZb& Ricezione() { return ricezione_; }
    StatoTabelle& Tabelle() { return tabelle_; }
    StatoSistemaX& Sistema() { return sistema_; }
    VersioneProtocolloX& Versione() { return versione_; }
    SerialControl& PDQ() { return *pdq_; }
    SocketControl& Tcp1() { return *tcp1_; }
    VistaLink& Vista() { return vista_; }
    ServiziMappaLink& Mappa() { return *mappa_; }
    ServiziConsoleLink& Console() { return *console_; }
    TrasportoLink& Seriale();
    TrasportoLink& Socket();
    SessioneX& X() { return *x_; }
    SessioneClassica& Classica() { return *classica_; }
    // The family chosen at the last ON LINE; before the first, the customer's.
    FamigliaProtocollo& Famiglia();

    // " " + message n + " ", as the message line shows a message.
    static QString MessaggioConSpazi(int n);

private:
    void PremutoTastoONLine();
    void PrendiImpostazioni();
    void PremutoTastoOFFLineManuale();
    bool ConnettiSocket(const QString& host);
    void ApriSeriale();
    void ScriviLog(const QString& riga);
    void ProgressoMemoria();
    bool RicezioneRinviata(TrasportoLink& trasporto);

    VistaLink vista_;
    StatoLink stato_;
    TimerLink timer_;
    CasellaRichieste casella_;
    RicezioneZb ricezione_;
    StatoTabelle tabelle_;
    StatoSistemaX sistema_;
    VersioneProtocolloX versione_;
    SerialControl* pdq_;
    SocketControl* tcp1_;
    TrasportoSeriale* seriale_;
    TrasportoSocket* socket_;
    TrasportoLink* trasporto_ = nullptr;
    ServiziMappaNulli mappaNulla_;
    ServiziConsoleNulli consoleNulla_;
    ServiziMappaLink* mappa_;
    ServiziConsoleLink* console_;
    std::unique_ptr<SessioneX> x_;
    std::unique_ptr<SessioneClassica> classica_;
    FamigliaProtocollo* famiglia_ = nullptr;
    FunzioneAttesa attesa_;
    FornitoreImpostazioni fornitore_;
    ImpostazioniLink impostazioni_;
    bool impostazioniPrese_ = false;
    int ricezioneAttiva_ = 0;  // a receive handler is running (it may let events run)
};
