#pragma once
#include <cstdint>
#include <vector>

#include "zub/link/ricezione_zb.h"

class Collegamento;

// The classic family's steps inside the shared link procedures. The classic
// session implements them and installs itself with
// Collegamento::ImpostaPercorsiClassici; without it the classic steps do
// nothing. Each is called on the user-interface thread at one marked place.
class PercorsiClassici {
public:
    virtual ~PercorsiClassici() = default;

    // tmrSend, after the frame is built: write it (txmsg is the whole frame).
    // The transmitter then clears lung_tx and sets comandoTP to TP_CMD_NOACTION.
    virtual void tmrSend(Collegamento& link, const std::vector<uint8_t>& txmsg) = 0;

    // PDQ_Ricezione, before the read: true when the read must be dropped because
    // the previous message is still being handled (the handler then returns).
    virtual bool PDQ_LetturaScartata(Collegamento& link) = 0;
    // PDQ_Ricezione, in place of the protocol X settle loop: returns LenBuffer.
    virtual int PDQ_Assestamento(Collegamento& link) = 0;
    // PDQ_Ricezione, after the bytes went through the receive machine: the
    // hand-off to host_gest with what the read left.
    virtual void PDQ_Messaggio(Collegamento& link, ReadResult esito) = 0;

    // Tcp1.Receive for a classic customer, the whole handler.
    virtual void Tcp1_Receive(Collegamento& link) = 0;

    // ON LINE, the state reset of the classic family (in place of the protocol X one).
    virtual void OnLine(Collegamento& link) = 0;
    // PremutoTastoOFFLine: the classic poll stopped (with AttivaSchedulazioneASK).
    virtual void FermaSchedulazione(Collegamento& link) = 0;
    // PremutoTastoOFFLine: the classic closing steps (in place of the protocol X ones).
    virtual void OffLine(Collegamento& link) = 0;

    // tmrConn at 0: the classic link loss.
    virtual void ConnessionePersa(Collegamento& link) = 0;
};
