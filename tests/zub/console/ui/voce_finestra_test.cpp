// The main window's speech lists without a sound server, the speaking of its
// buffers there, and the window flash.
#include <gtest/gtest.h>

#include <QComboBox>

#include "form1_fixture.h"
#include "zub/console/audio_formats.h"
#include "zub/console/speech_engine.h"
#include "zub/console/speech_voice.h"
#include "zub/frame/ui/lampeggio_finestra.h"
#include "zub/maps/stato_mappe.h"

namespace {

// This program never meets a sound server, whatever the machine runs.
const bool kSenzaServer = qputenv("PULSE_SERVER", "unix:/nonexistent/zub-no-server");

class VoceFinestra : public Form1Fixture {
protected:
    void Avviata() {
        ScriviCliente(Sito());
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
        form->show();
        QApplication::processEvents();
    }
};

TEST_F(VoceFinestra, WithoutSoundServerTheListsHoldThePlaceholderAndSpeechIsDropped) {
    ASSERT_TRUE(kSenzaServer);
    Avviata();
    auto* uscite = W<QComboBox>("AudioOutputCB");
    ASSERT_EQ(uscite->count(), 1);
    EXPECT_EQ(uscite->itemText(0), QStringLiteral("No audio ouput object available"));
    EXPECT_FALSE(uscite->isEnabled());
    EXPECT_EQ(W<QComboBox>("VoiceCB")->count(), SpeechEngine::Voices().size());
    auto* formati = W<QComboBox>("FormatCB");
    EXPECT_EQ(formati->count(), kSpeechFormatCount);
    EXPECT_EQ(formati->currentText(), QStringLiteral("SAFT22kHz16BitStereo"));
    EXPECT_EQ(formati->currentData().toInt(), 23);

    StatoMappe& stato = form->ServiziMappe().Stato();
    stato.AudioStringa = QStringLiteral("Allarme zona <b>1</b> & 2");
    stato.tmpAudioStringa_3 = QStringLiteral("Settore 1 inserito");
    form->ServiziMappe().TmrRiproduzioneFonie()->setEnabled(true);
    TempoZub::Avanza(1);
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(stato.AudioStringa.isEmpty());
    EXPECT_TRUE(stato.tmpAudioStringa_3.isEmpty());
    EXPECT_FALSE(stato.RiproduzioneFonieON);
    EXPECT_FALSE(form->Voice->speaking());
}

TEST_F(VoceFinestra, TmrFlashFlashesTheWindowOnceASecond) {
    Avviata();
    int lampi = 0;
    ImpostaLampeggio([&](QWidget* w) {
        EXPECT_EQ(w, form.get());
        ++lampi;
    });
    auto* TmrFlash = W<ZubTimer>("TmrFlash");
    TmrFlash->setEnabled(true);
    TempoZub::Avanza(999);
    EXPECT_EQ(lampi, 0);
    TempoZub::Avanza(1);
    EXPECT_EQ(lampi, 1);
    TempoZub::Avanza(3000);
    EXPECT_EQ(lampi, 4);
    TmrFlash->setEnabled(false);
    TempoZub::Avanza(3000);
    EXPECT_EQ(lampi, 4);
    ImpostaLampeggio({});
}

}  // namespace
