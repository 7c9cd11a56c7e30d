// The poll hand-back at the end of a refresh pass, for both families.
#include <gtest/gtest.h>

#include "vista_muta.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"

namespace {

TEST(RiprendiPollX, OnlyProtocolXResumesThePollAndKeepsItsInterval) {
    struct Caso {
        uint8_t TipoLink;
        bool ripreso;
    };
    for (const Caso c : {Caso{Protocollo_Classico, false}, Caso{Protocollo_X, true}}) {
        SCOPED_TRACE(c.TipoLink);
        TempoZub::UsaTempoManuale(true);
        VistaMuta vista;
        Collegamento link(vista);
        link.ImpostaFornitoreImpostazioni([&] {
            ImpostazioniLink m;
            m.TipoLink = c.TipoLink;
            return m;
        });
        ZubTimer& schedule = *link.Timer().TmrScheduleX;
        schedule.setInterval(700);
        link.RiprendiPollX();
        EXPECT_EQ(schedule.isEnabled(), c.ripreso);
        EXPECT_EQ(schedule.interval(), 700);
        if (c.ripreso) {
            // A second hand-back keeps the countdown that runs.
            TempoZub::Avanza(400);
            link.RiprendiPollX();
            EXPECT_EQ(schedule.rimanenteMs(), 300);
        }
        TempoZub::UsaTempoManuale(false);
    }
}

}  // namespace
