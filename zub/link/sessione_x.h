#pragma once
#include <cstdint>
#include <vector>

#include "zub/link/famiglia_protocollo.h"
#include "zub/link/messaggio_rx.h"

class Collegamento;
struct CasellaRichieste;
struct StatoLink;
struct TimerLink;
struct VistaLink;

// The protocol X family: the PC asks, the panel answers in bursts. The login
// sequence, Host_gest_x with its parsers, the poll cycle TmrScheduleX and the
// protocol X parts of going on and off line, of the receive handlers, of the
// transmitter and of the watchdog.
class SessioneX : public FamigliaProtocollo {
public:
    explicit SessioneX(Collegamento& link);
    SessioneX(const SessioneX&) = delete;
    SessioneX& operator=(const SessioneX&) = delete;

    int TipoLink() const override;
    void OnLine() override;
    void AvviaSessione() override;
    void FermaSchedulazione() override {}
    bool InviaLogout() const override { return true; }
    void OffLine() override;
    void RichiestaCostruita() override;
    void Invia(const std::vector<uint8_t>& txmsg) override;
    bool PDQ_LetturaScartata() override { return false; }
    int PDQ_Assestamento(int LenBuffer, int Sleep_Time, int LimiteStabile) override;
    void PDQ_Messaggio(ReadResult esito) override;
    void Tcp1_Receive() override;
    void PassoWatchdog() override;
    void ConnessionePersa() override;

    void TmrScheduleX_Timer();
    void TmrSendINFO_Timer();
    void TmrLogin_Timer();
    // One complete reply burst; lun_rx is 0 afterwards.
    void Host_gest_x(MessaggioRx& messaggio);

private:
    void LoginVuoto();
    void RispostaLogin(const MessaggioRx& m);
    void FineConnessioneDaCentrale(bool inSessione);
    void ChiusuraHost_gest_x();
    void RiavviaPollX(int attesaMs);

    Collegamento& link_;
    StatoLink& stato_;
    TimerLink& timer_;
    CasellaRichieste& casella_;
    VistaLink& vista_;
};
