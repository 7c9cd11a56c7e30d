#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "zub/frame/zub_timer.h"
#include "zub/link/famiglia_protocollo.h"
#include "zub/link/messaggio_rx.h"
#include "zub/link/ricezione_zb.h"

class Collegamento;

// The classic family's session: the panel speaks first and every message it
// sends (GET_STATO, GET_ERROR, GET_INFO) gets exactly one answer, a pending
// request, the next status request of the poll cycle, or the idle answer.
// Runs on the user-interface thread; answers leave through 1 ms timers, so they
// are written after the receive event has returned.
class SessioneClassica : public FamigliaProtocollo {
public:
    static constexpr uint8_t kIdlePrimaDelCiclo = 50;
    static constexpr uint8_t kContatoreLogin = 15;

    explicit SessioneClassica(Collegamento& link);
    SessioneClassica(const SessioneClassica&) = delete;
    SessioneClassica& operator=(const SessioneClassica&) = delete;

    // One complete classic message inmsg(1..lun_rx). lun_rx 0 is ignored;
    // otherwise lun_rx is 0 on return.
    void host_gest(MessaggioRx& inmsg, uint8_t& lun_rx);

    // Sends the next ASK_STATO of the cycle 1, 3, 2, 5, 6, 7, 8.
    void TmrSchedulazioneASK_Timer();
    ZubTimer& TmrSchedulazioneASK() { return TmrSchedulazioneASK_; }

    int TipoLink() const override;
    // ON LINE: the classic state reset; nothing is sent, the panel speaks first.
    void OnLine() override;
    void AvviaSessione() override {}
    void FermaSchedulazione() override;
    // The logout request is never written: the panel speaks first.
    bool InviaLogout() const override { return false; }
    // The 2000 ms wait, then the port is closed and ON LINE is available at once.
    void OffLine() override;
    void RichiestaCostruita() override {}
    // The frame written to the serial port byte by byte, after the bytes still
    // queued from an earlier frame were dropped.
    void Invia(const std::vector<uint8_t>& txmsg) override;
    // A read that arrives while a message is still being handled is dropped.
    bool PDQ_LetturaScartata() override;
    // The rest of a message is given 50 ms.
    int PDQ_Assestamento(int LenBuffer, int Sleep_Time, int LimiteStabile) override;
    // The one message of the read goes to host_gest.
    void PDQ_Messaggio(ReadResult esito) override;
    // The classic family is served over the serial line only: what a socket
    // brings is read and dropped, so it cannot pile up.
    void Tcp1_Receive() override;
    void PassoWatchdog() override {}
    // Message 39 and a local logout; the port stays open.
    void ConnessionePersa() override;

    // Session state, readable by the console and by tests.
    uint8_t ContatoreSchedulazione = kIdlePrimaDelCiclo;
    bool InizioSchedulazioneASK = false;
    bool AttivaSchedulazioneASK = false;
    bool FineSchedulazioneASK = false;
    uint8_t ProssimaASK = 0;
    uint8_t NumeroUtente = 0;

private:
    void Gestisci_Errore(const MessaggioRx& m, int lun);
    void Gestisci_Idle();
    void Verifica_Versione(const MessaggioRx& m, int lun);
    void Gestisci_Stato(MessaggioRx& m, int lun);
    void Login_Accettato(const MessaggioRx& m, int lun);
    void Rispondi(uint8_t classe);
    void Passaggio_Aggiornamento(uint8_t selettore);
    void AggiungiSchedulazione(int quanti);

    // What the session shows.
    void MessaggioConIcona(const QString& riga);
    void MessaggioLinkPerso(const QString& riga);
    void NascondiMessaggio();
    void FineAttesa();
    void LoginClassicoAccettato();
    void FuoriLineaClassica();

    Collegamento& link_;
    ZubTimer TmrSchedulazioneASK_;
    bool inGestione_ = false;  // host_gest is handling a message
};
