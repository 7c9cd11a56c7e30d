// The speaking of the buffers: TmrRiproduzioneFonie's tick, the stream
// events, and the display pass handing its sector phrases over, on a real
// link with manual time. What the voice is asked to say is recorded.
#include "zub/console/riproduzione_fonie.h"

#include <gtest/gtest.h>

#include <memory>

#include "banco_console.h"
#include "support/temp_program_folder.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/maps/stato_mappe.h"

namespace {

class FonieTest : public BancoConsole {
protected:
    FonieTest() {
        m().TipoLink = Protocollo_X;
        m().NumZone = 10;
        m().AudioAttivo = 1;
        m().AudioSettori[2] = 1;
        ClienteStato().NumSettoriAbilitati = 1;
        ClienteStato().ElencoSettoriAbilitati[1] = 2;
        cartella.write(QStringLiteral("CLIENTE/C123456/Report/.keep"), {});
        Collega();
        console->ImpostaCatena(nullptr, &fonie);
        console->Fonie()->ImpostaParla([this](const QString& t) { detti.push_back(t); });
        Accendi();
    }
    ~FonieTest() override { Scollega(); }
    RiproduzioneFonie& r() { return *console->Fonie(); }
    // Sector 2 goes from OFF to AR, and the display pass runs.
    void SettoreInserito() {
        link->Tabelle().stato_settori[2] = 2;
        link->Tabelle().stato_settori_prec[2] = 4;
        console->Timer1_Timer();
    }

    ZubTimer fonie{QStringLiteral("TmrRiproduzioneFonie"), 1, true};
    QStringList detti;
};

// One tick says every non-empty buffer, in order, as one utterance, and empties them all.
TEST_F(FonieTest, ATickSpeaksTheBuffersAsOneUtterance) {
    struct Caso {
        const char *a, *b2, *b3, *detto;
    };
    for (const Caso& c :
         {Caso{"allarme 1", "allarme 2", "settore 3", "allarme 1 allarme 2 settore 3"},
          Caso{"", "allarme 2", "", "allarme 2"}, Caso{"allarme 1", "", "settore 3", "allarme 1 settore 3"},
          Caso{"", "", "", nullptr}}) {
        SCOPED_TRACE(c.a + std::string("|") + c.b2 + "|" + c.b3);
        detti.clear();
        mappe.AudioStringa = QString::fromUtf8(c.a);
        mappe.tmpAudioStringa_2 = QString::fromUtf8(c.b2);
        mappe.tmpAudioStringa_3 = QString::fromUtf8(c.b3);
        fonie.setEnabled(true);
        TempoZub::Avanza(1);
        EXPECT_FALSE(fonie.isEnabled());
        if (c.detto)
            EXPECT_EQ(detti, QStringList{QString::fromUtf8(c.detto)});
        else
            EXPECT_TRUE(detti.isEmpty());
        EXPECT_TRUE(mappe.AudioStringa.isEmpty());
        EXPECT_TRUE(mappe.tmpAudioStringa_2.isEmpty());
        EXPECT_TRUE(mappe.tmpAudioStringa_3.isEmpty());
    }
}

TEST_F(FonieTest, StreamEventsSetTheFlagAndEndStreamRearmsOnlyForWaitingText) {
    struct Caso {
        const char *b2, *b3;
        bool riarma;
    };
    for (const Caso& c :
         {Caso{"", "", false}, Caso{"x", "", true}, Caso{"", "y", true}, Caso{"x", "y", true}}) {
        SCOPED_TRACE(c.b2 + std::string("|") + c.b3);
        r().Voice_StartStream();
        EXPECT_TRUE(mappe.RiproduzioneFonieON);
        EXPECT_FALSE(fonie.isEnabled());
        mappe.tmpAudioStringa_2 = QString::fromUtf8(c.b2);
        mappe.tmpAudioStringa_3 = QString::fromUtf8(c.b3);
        r().Voice_EndStream();
        EXPECT_FALSE(mappe.RiproduzioneFonieON);
        EXPECT_EQ(fonie.isEnabled(), c.riarma);
        fonie.setEnabled(false);
    }
}

// While the voice speaks, the refresh passes' phrases pile up in buffer 2 and
// the display pass leaves its sector phrase in buffer 3; the end of the
// stream says them all at once.
TEST_F(FonieTest, WhatArrivesWhileSpeakingIsSpokenInOnePieceAfterEndStream) {
    mappe.AudioStringa = QStringLiteral("primo");
    fonie.setEnabled(true);
    TempoZub::Avanza(1);
    ASSERT_EQ(detti, QStringList{QStringLiteral("primo")});
    r().Voice_StartStream();
    // Two refresh passes hand over while the voice speaks.
    mappe.tmpAudioStringa_2 += QStringLiteral(" . zona 3");
    mappe.tmpAudioStringa_2 += QStringLiteral(" . zona 4");
    SettoreInserito();
    EXPECT_FALSE(mappe.tmpAudioStringa_3.isEmpty());
    TempoZub::Avanza(5);
    EXPECT_EQ(detti.size(), 1) << "nothing may cut the speech short";
    r().Voice_EndStream();
    TempoZub::Avanza(1);
    ASSERT_EQ(detti.size(), 2);
    EXPECT_EQ(detti[1], QStringLiteral(" . zona 3 . zona 4  M110 2 M111  AREA . "));
    EXPECT_TRUE(mappe.tmpAudioStringa_2.isEmpty());
    EXPECT_TRUE(mappe.tmpAudioStringa_3.isEmpty());
}

TEST_F(FonieTest, TheDisplayPassHandsOverOnlyWithSpeechOn) {
    for (int audio : {0, 1}) {
        SCOPED_TRACE(audio);
        detti.clear();
        mappe.tmpAudioStringa_3.clear();
        m().AudioAttivo = static_cast<std::uint8_t>(audio);
        SettoreInserito();
        EXPECT_EQ(fonie.isEnabled(), audio == 1);
        TempoZub::Avanza(1);
        if (audio == 1)
            EXPECT_EQ(detti, QStringList{QStringLiteral(" M110 2 M111  AREA . ")});
        else
            EXPECT_TRUE(detti.isEmpty());
    }
}

}  // namespace
