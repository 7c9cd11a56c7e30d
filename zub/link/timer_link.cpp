#include "zub/link/timer_link.h"

#include "zub/frame/zub_timer.h"

namespace {
constexpr bool kUnoSolo = true;
constexpr bool kPeriodico = false;
}  // namespace

TimerLink::TimerLink(QObject* parent)
    : tmrCMD(new ZubTimer(QStringLiteral("tmrCMD"), 1, kUnoSolo, parent)),
      tmrSend(new ZubTimer(QStringLiteral("tmrSend"), 1, kUnoSolo, parent)),
      TmrScheduleX(new ZubTimer(QStringLiteral("TmrScheduleX"), 1, kUnoSolo, parent)),
      TmrSendINFO(new ZubTimer(QStringLiteral("TmrSendINFO"), 3000, kPeriodico, parent)),
      TmrLogin(new ZubTimer(QStringLiteral("TmrLogin"), 15000, kUnoSolo, parent)),
      TmrNONEseguitoComandoManuale(
          new ZubTimer(QStringLiteral("TmrNONEseguitoComandoManuale"), 8000, kUnoSolo, parent)),
      tmrConn(new ZubTimer(QStringLiteral("tmrConn"), 1000, kPeriodico, parent)),
      TmrLogout(new ZubTimer(QStringLiteral("TmrLogout"), 8000, kUnoSolo, parent)),
      TmrRiconnessione(new ZubTimer(QStringLiteral("TmrRiconnessione"), 60000, kPeriodico, parent)) {}
