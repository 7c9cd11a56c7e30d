#pragma once
#include <cstdint>
#include <vector>

#include "zub/link/ricezione_zb.h"

// A protocol family's steps inside the link's shared procedures. The link
// owns one of each family and calls the one chosen at ON LINE; each step runs
// on the user-interface thread at one place of a shared procedure.
class FamigliaProtocollo {
public:
    virtual ~FamigliaProtocollo() = default;

    // Protocollo_X or Protocollo_Classico, for the receive machine.
    virtual int TipoLink() const = 0;

    // ON LINE, before the transport opens: the family's state reset.
    virtual void OnLine() = 0;
    // ON LINE, once the transport is open and OFF LINE was not pressed meanwhile.
    virtual void AvviaSessione() = 0;
    // Going off line: the poll cycle stops.
    virtual void FermaSchedulazione() = 0;
    // Going off line: whether the logout request goes out.
    virtual bool InviaLogout() const = 0;
    // Going off line, after the shared steps: the family's closing.
    virtual void OffLine() = 0;

    // tmrCMD, once the request is built.
    virtual void RichiestaCostruita() = 0;
    // tmrSend, once the frame is built (txmsg is the whole frame): write it and end the request.
    virtual void Invia(const std::vector<uint8_t>& txmsg) = 0;

    // PDQ_Ricezione, before the read: true when the read is dropped (the handler then returns).
    virtual bool PDQ_LetturaScartata() = 0;
    // PDQ_Ricezione: lets the rest of the burst arrive; returns LenBuffer.
    virtual int PDQ_Assestamento(int LenBuffer, int Sleep_Time, int LimiteStabile) = 0;
    // PDQ_Ricezione, after the bytes went through the receive machine.
    virtual void PDQ_Messaggio(ReadResult esito) = 0;
    // Tcp1_Receive, inside the re-entry guard.
    virtual void Tcp1_Receive() = 0;

    // tmrConn, every tick after the count went down.
    virtual void PassoWatchdog() = 0;
    // tmrConn reached 0.
    virtual void ConnessionePersa() = 0;

protected:
    FamigliaProtocollo() = default;
    FamigliaProtocollo(const FamigliaProtocollo&) = default;
    FamigliaProtocollo& operator=(const FamigliaProtocollo&) = default;
};
