#pragma once
#include <QString>
#include <cstdint>

#include "zub/link/codici_protocollo.h"

// Dlogin: logged in to the panel or not.
inline constexpr uint8_t OKTAR_RST = 0;
inline constexpr uint8_t OKTAR_SET = 1;

// The watchdog's full time in tmrConn ticks, reloaded by every reply of the session.
inline constexpr int kRicaricaConnessione = 35;
// The same when the session starts, before its first poll cycle.
inline constexpr int kAvvioConnessione = 50;

// The link's state that the session, the transmitter, the receive handlers,
// the watchdog and the other subsystems share. All of it lives on the
// user-interface thread.
struct StatoLink {
    // Session.
    uint8_t Dlogin = OKTAR_RST;
    uint8_t NumeroSessione = 0;
    bool AttesaLOGIN = false;  // logging in, not yet accepted
    bool LoginInviato = false;
    bool AttesaSYSVERSION = false;  // logged in, the version reply not yet handled
    int ContatoreSendInfo = 0;      // TP_CMD_INFO repeats left
    bool Premuto_ONLINE = false;
    bool Premuto_OFFLINE = false;

    // Protocol X poll cycle.
    uint8_t ProssimaASK = TP_ASK_STATO_ZONE;
    bool InizioSchedulazioneASK = false;
    bool AttivaSchedulazioneASK = false;
    bool FineSchedulazioneASK = false;
    int IntervalloScheduleX = 700;  // pause between two cycles, ms
    uint8_t ContatoreAttesaScheduleX = 0;
    bool Aggiorna_Mappa = false;
    bool AttivaClearScreen = false;
    bool AggiornamentoImmagine = false;  // a refresh was handed on and has not finished
    int ContatoreRisposteSystem = 0;
    bool ReportDaAprire = false;

    // Pending operator command.
    bool EseguitoComandoManuale = false;
    bool ArrivataRispostaComandoManuale = false;
    bool ComandoNonEseguito = false;
    bool RispostaNegativa = false;
    int AttesaRispostaComandoManuale = 0;
    bool RichiestaStatoInviata = false;

    // Transports and reception.
    bool RicezioneInCorso = false;
    int16_t StatoSocket = 0;  // socket state read after the connect; 2 = connected
    int OverTimeError = 0;    // ms added to the receive handlers' waits
    int CountErroriRicezioneDati = 0;
    QString Tmp_IP_KOVRA;

    // Watchdog and logout.
    int ContatoreConnessione = kRicaricaConnessione;
    bool ScheduleXRiattivato = false;
    bool AttesaLOGOUT = false;
    uint8_t ContatoreInfoLogout = 0;

    // Daily log names.
    QString NomeFileLog;
    QString NomeFileLogPrecedente;
};
