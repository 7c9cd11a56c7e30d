#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "zub/frame/zub_timer.h"
#include "zub/link/ambiente_classico.h"
#include "zub/link/messaggio_rx.h"
#include "zub/link/ricezione_zb.h"

// The classic family's session: the panel speaks first and every message it
// sends (GET_STATO, GET_ERROR, GET_INFO) gets exactly one answer, a pending
// request, the next status request of the poll cycle, or the idle answer.
// Runs on the user-interface thread; answers leave through 1 ms timers, so they
// are written after the receive event has returned.
class SessioneClassica {
public:
    static constexpr uint8_t kIdlePrimaDelCiclo = 50;
    static constexpr uint8_t kContatoreLogin = 15;
    static constexpr uint8_t kContatoreRicezione = 35;

    explicit SessioneClassica(AmbienteClassico& ambiente);
    SessioneClassica(const SessioneClassica&) = delete;
    SessioneClassica& operator=(const SessioneClassica&) = delete;

    // One complete classic message inmsg(1..lun_rx). lun_rx 0 is ignored;
    // otherwise lun_rx is 0 on return.
    void host_gest(MessaggioRx& inmsg, uint8_t& lun_rx);

    // Sends the next ASK_STATO of the cycle 1, 3, 2, 5, 6, 7, 8.
    void TmrSchedulazioneASK_Timer();
    ZubTimer& TmrSchedulazioneASK() { return TmrSchedulazioneASK_; }

    // The classic paths of the link.
    // Serial receive event, in its three classic steps: a read that arrives
    // while a message is still being handled is dropped (true); the rest of a
    // message is given 50 ms (returns LenBuffer); the one message of the read
    // goes to host_gest.
    bool PDQ_LetturaScartata();
    int PDQ_Assestamento();
    void PDQ_Messaggio(ReadResult esito);
    // The whole serial receive event, for a link without a handler of its own.
    void PDQ_Ricezione(int codiceEvento);
    // The built frame written to the serial port byte by byte, after the
    // bytes still queued from an earlier frame were dropped.
    void ScriviPacchetto(const std::vector<uint8_t>& txmsg);
    // The whole tmrSend run, for a link without a transmitter of its own:
    // frames outmsg(1..lung_tx), writes it and ends the request.
    void tmrSend_Timer();
    // ON LINE: the classic state reset; nothing is sent, the panel speaks first.
    void OnLine();
    // Going off line: the poll cycle stops.
    void FermaSchedulazione();
    // Going off line, the classic closing: the 2000 ms wait, then the port is
    // closed and ON LINE is available at once.
    void OffLine();
    // tmrConn reached 0: message 39 and a local logout; the port stays open.
    void ConnessionePersa();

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

    AmbienteClassico& amb_;
    ZubTimer TmrSchedulazioneASK_;
    bool inGestione_ = false;  // host_gest is handling a message
};
