#pragma once

class QObject;
class ZubTimer;

// The link's window timers, with their names, intervals and kinds; all start disabled.
struct TimerLink {
    explicit TimerLink(QObject* parent);

    ZubTimer* tmrCMD;                        // 1 ms one-shot: builds the request
    ZubTimer* tmrSend;                       // 1 ms one-shot: frames and writes it
    ZubTimer* TmrScheduleX;                  // one-shot: one poll step (1 ms or the cycle pause)
    ZubTimer* TmrSendINFO;                   // 3000 ms periodic: information requests before the login
    ZubTimer* TmrLogin;                      // 15000 ms one-shot: login time-out
    ZubTimer* TmrNONEseguitoComandoManuale;  // one-shot: operator command time-out
    ZubTimer* tmrConn;                       // 1000 ms periodic: link watchdog
    ZubTimer* TmrLogout;                     // 8000 ms one-shot: closes the link after going off line
    ZubTimer* TmrRiconnessione;              // 60000 ms periodic: automatic reconnection
};
