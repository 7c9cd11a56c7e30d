#include <gtest/gtest.h>

#include <set>

#include "zub/console/audio_formats.h"
#include "zub/console/speech_engine.h"
#include "zub/console/speech_voice.h"

namespace {

TEST(SpeechFormats, ThirtySixFormatsWithTheirCodes) {
    const auto& formati = SpeechFormats();
    ASSERT_EQ(formati.size(), 36u);
    EXPECT_EQ(formati.front().name, "SAFT8kHz8BitMono");
    EXPECT_EQ(formati.front().code, 4);
    EXPECT_EQ(formati.back().name, "SAFT48kHz16BitStereo");
    EXPECT_EQ(formati.back().code, 39);
    std::set<QString> nomi;
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(formati[i].code, 4 + i);
        nomi.insert(formati[i].name);
    }
    EXPECT_EQ(nomi.size(), 36u);

    struct Atteso {
        const char* nome;
        int codice, frequenza, bit, canali;
    };
    for (const Atteso& a :
         {Atteso{"SAFT11kHz8BitStereo", 9, 11025, 8, 2}, Atteso{"SAFT12kHz16BitMono", 14, 12000, 16, 1},
          Atteso{"SAFT22kHz16BitStereo", 23, 22050, 16, 2}, Atteso{"SAFT44kHz8BitMono", 32, 44100, 8, 1}}) {
        const auto f = SpeechFormatByCode(a.codice);
        ASSERT_TRUE(f.has_value()) << a.nome;
        EXPECT_EQ(f->name, a.nome);
        EXPECT_EQ(f->sampleRate, a.frequenza);
        EXPECT_EQ(f->bits, a.bit);
        EXPECT_EQ(f->channels, a.canali);
    }
    EXPECT_FALSE(SpeechFormatByCode(3).has_value());
    EXPECT_FALSE(SpeechFormatByCode(40).has_value());
}

TEST(SpeechEngine, ListsTheInstalledVoices) {
    ASSERT_TRUE(SpeechEngine::Available()) << "espeak-ng voice data is missing";
    const QStringList voci = SpeechEngine::Voices();
    ASSERT_FALSE(voci.isEmpty());
    EXPECT_EQ(SpeechEngine::VoiceName(0), voci.front());
    EXPECT_TRUE(SpeechEngine::VoiceName(voci.size()).isEmpty());
    EXPECT_TRUE(SpeechEngine::VoiceName(-1).isEmpty());
}

TEST(SpeechVoice, SettersKeepTheOldValueOnFailure) {
    SpeechVoice voce;
    const int n = SpeechEngine::Voices().size();
    ASSERT_GT(n, 1);
    EXPECT_TRUE(voce.setVoice(1));
    EXPECT_FALSE(voce.setVoice(n));
    EXPECT_EQ(voce.voice(), 1);

    EXPECT_FALSE(voce.setAudioOutput(SpeechEngine::AudioOutputs().size()));
    EXPECT_EQ(voce.audioOutput(), -1);
    // no output chosen: no format can be checked, so none is taken
    EXPECT_FALSE(voce.setFormat(23));
    EXPECT_EQ(voce.format(), 0);
    EXPECT_FALSE(voce.setFormat(99));
}

TEST(SpeechVoice, RateScale) {
    SpeechVoice voce;
    voce.setRate(0);
    EXPECT_EQ(voce.wordsPerMinute(), 175);
    voce.setRate(-2);
    EXPECT_EQ(voce.rate(), -2);
    EXPECT_EQ(voce.wordsPerMinute(), 140);  // 175 / 3^0.2
    voce.setRate(10);
    EXPECT_EQ(voce.wordsPerMinute(), 450);  // 525 is above what the engine takes
    voce.setRate(-10);
    EXPECT_EQ(voce.wordsPerMinute(), 80);  // 58 is below it
    voce.setRate(25);
    EXPECT_EQ(voce.rate(), 10);
}

}  // namespace
