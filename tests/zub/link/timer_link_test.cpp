#include "zub/link/timer_link.h"

#include <gtest/gtest.h>

#include <QObject>

#include "zub/frame/zub_timer.h"

TEST(TimerLink, EveryLinkTimerHasItsNameIntervalAndKindAndStartsDisabled) {
    QObject proprietario;
    TimerLink t(&proprietario);
    struct Caso {
        ZubTimer* timer;
        const char* nome;
        int ms;
        bool unoSolo;
    };
    const Caso casi[] = {
        {t.tmrCMD, "tmrCMD", 1, true},
        {t.tmrSend, "tmrSend", 1, true},
        {t.TmrScheduleX, "TmrScheduleX", 1, true},
        {t.TmrSendINFO, "TmrSendINFO", 3000, false},
        {t.TmrLogin, "TmrLogin", 15000, true},
        {t.TmrNONEseguitoComandoManuale, "TmrNONEseguitoComandoManuale", 8000, true},
        {t.tmrConn, "tmrConn", 1000, false},
        {t.TmrLogout, "TmrLogout", 8000, true},
        {t.TmrRiconnessione, "TmrRiconnessione", 60000, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.timer->nome(), QLatin1String(c.nome));
        EXPECT_EQ(c.timer->interval(), c.ms);
        EXPECT_EQ(c.timer->isOneShot(), c.unoSolo);
        EXPECT_FALSE(c.timer->isEnabled());
        EXPECT_EQ(c.timer->parent(), &proprietario);
    }
}
