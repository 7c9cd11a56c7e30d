#include <gtest/gtest.h>

#include <QtGlobal>
#include <memory>
#include <set>

#include "cattura_pcm.h"
#include "zub/console/audio_formats.h"
#include "zub/console/speech_engine.h"
#include "zub/console/speech_voice.h"

namespace {

// No sound server for these tests, whatever the machine runs: the server
// tests have a program of their own.
const bool kSenzaServer = qputenv("PULSE_SERVER", "unix:/nonexistent/zub-no-server");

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

// A voice whose PCM is caught before the sink, with its stream events counted.
struct VoceCatturata {
    VoceCatturata() {
        auto c = std::make_unique<CatturaPcm>();
        cattura = c.get();
        voce = std::make_unique<SpeechVoice>(std::move(c));
        QObject::connect(voce.get(), &SpeechVoice::startStream, [this] { ++inizi; });
        QObject::connect(voce.get(), &SpeechVoice::endStream, [this] { ++fini; });
    }
    // Speaks and waits until it has been heard.
    bool Parla(const QString& testo) {
        const int prima = fini;
        voce->speak(testo);
        return Attendi([&] { return fini > prima && !voce->speaking(); }, 20000);
    }
    // Seconds of sound in the captured PCM.
    double Secondi() const {
        const QAudioFormat& f = cattura->formato;
        return static_cast<double>(cattura->pcm.size()) / f.bytesPerFrame() / f.sampleRate();
    }

    CatturaPcm* cattura;
    std::unique_ptr<SpeechVoice> voce;
    int inizi = 0, fini = 0;
};

TEST(SpeechVoicePcm, APhraseGivesSoundInTheEnginesFormat) {
    ASSERT_TRUE(kSenzaServer);
    VoceCatturata v;
    ASSERT_TRUE(v.Parla(QStringLiteral("Allarme zona 3, ingresso principale")));
    EXPECT_EQ(v.inizi, 1);
    EXPECT_EQ(v.fini, 1);
    EXPECT_FALSE(v.voce->speaking());
    EXPECT_EQ(v.cattura->formato.sampleRate(), SpeechEngine::SampleRate());
    EXPECT_EQ(v.cattura->formato.channelCount(), 1);
    EXPECT_EQ(v.cattura->formato.sampleFormat(), QAudioFormat::Int16);
    EXPECT_GT(v.Secondi(), 1.0);
    EXPECT_GT(Picco(v.cattura->pcm, QAudioFormat::Int16), 3000);
}

TEST(SpeechVoicePcm, SlowerRateGivesLongerSound) {
    const QString frase = QStringLiteral("Settore due inserito, zona cinque aperta");
    VoceCatturata v;
    v.voce->setRate(0);
    ASSERT_TRUE(v.Parla(frase));
    const qsizetype normale = v.cattura->pcm.size();
    v.voce->setRate(-2);
    ASSERT_TRUE(v.Parla(frase));
    EXPECT_GE(static_cast<double>(v.cattura->pcm.size()), 1.15 * static_cast<double>(normale));
}

TEST(SpeechVoicePcm, PurgeStopsTheUtteranceWithOneEndStream) {
    VoceCatturata v;
    QString lungo;
    for (int i = 0; i < 60; ++i) lungo += QStringLiteral("zona %1 in allarme. ").arg(i);
    v.voce->speak(lungo);
    ASSERT_TRUE(Attendi([&] { return v.inizi == 1; }, 10000));
    v.voce->purge();
    EXPECT_EQ(v.fini, 1);
    EXPECT_FALSE(v.voce->speaking());
    const qsizetype catturati = v.cattura->pcm.size();
    Attendi([] { return false; }, 500);
    EXPECT_EQ(v.inizi, 1);
    EXPECT_EQ(v.fini, 1);
    EXPECT_EQ(v.cattura->pcm.size(), catturati) << "audio of the purged utterance still came";
    // A purge with nothing spoken raises nothing.
    v.voce->purge();
    EXPECT_EQ(v.fini, 1);

    // A new text purges the one being spoken: one end for it, then the new one plays through.
    v.voce->speak(lungo);
    ASSERT_TRUE(Attendi([&] { return v.inizi == 2; }, 10000));
    ASSERT_TRUE(v.Parla(QStringLiteral("fine")));
    EXPECT_EQ(v.inizi, 3);
    EXPECT_EQ(v.fini, 3);
}

TEST(SpeechVoicePcm, StreamFormatsGiveTheirSampleFormatAndRate) {
    const QString frase = QStringLiteral("Zona dodici, tamper");
    VoceCatturata v;
    ASSERT_TRUE(v.Parla(frase));
    const double secondi = v.Secondi();
    struct Caso {
        int codice, frequenza, canali;
        QAudioFormat::SampleFormat campione;
    };
    for (const Caso& c : {Caso{4, 8000, 1, QAudioFormat::UInt8}, Caso{39, 48000, 2, QAudioFormat::Int16},
                          Caso{23, 22050, 2, QAudioFormat::Int16}}) {
        SCOPED_TRACE(c.codice);
        ASSERT_TRUE(v.voce->setFormat(c.codice));
        ASSERT_TRUE(v.Parla(frase));
        const QAudioFormat& f = v.cattura->formato;
        EXPECT_EQ(f.sampleRate(), c.frequenza);
        EXPECT_EQ(f.channelCount(), c.canali);
        EXPECT_EQ(f.sampleFormat(), c.campione);
        EXPECT_EQ(v.cattura->pcm.size() % f.bytesPerFrame(), 0);
        // The same sound, only resampled: as long as in the engine's own format.
        EXPECT_NEAR(v.Secondi(), secondi, 0.01 * secondi);
        EXPECT_GT(Picco(v.cattura->pcm, c.campione), 3000);
    }
}

TEST(SpeechVoicePcm, MarkupCharactersAreSpokenAsText) {
    VoceCatturata v;
    ASSERT_TRUE(v.Parla(QStringLiteral("Porta uno due")));
    const qsizetype semplice = v.cattura->pcm.size();
    ASSERT_TRUE(v.Parla(QStringLiteral("Porta <b>uno</b> & due")));
    EXPECT_GT(v.cattura->pcm.size(), semplice + semplice / 4) << "the markup was not spoken";
    // Markup on its own, and an unclosed tag, are spoken too.
    for (const char* testo : {"<b>", "&", "<speak"}) {
        SCOPED_TRACE(testo);
        ASSERT_TRUE(v.Parla(QString::fromUtf8(testo)));
        EXPECT_GT(Picco(v.cattura->pcm, QAudioFormat::Int16), 1000);
    }
    EXPECT_EQ(v.inizi, v.fini);
}

TEST(SpeechVoicePcm, NothingToSayRaisesNothing) {
    VoceCatturata v;
    for (const char* testo : {"", "   "}) {
        v.voce->speak(QString::fromUtf8(testo));
        Attendi([] { return false; }, 300);
    }
    EXPECT_EQ(v.inizi, 0);
    EXPECT_EQ(v.fini, 0);
    EXPECT_FALSE(v.voce->speaking());
}

TEST(SpeechVoice, WithoutSoundServerSpeakingIsDropped) {
    ASSERT_TRUE(kSenzaServer);
    EXPECT_TRUE(SpeechEngine::AudioOutputs().isEmpty());
    SpeechVoice voce;
    int eventi = 0;
    QObject::connect(&voce, &SpeechVoice::startStream, [&] { ++eventi; });
    QObject::connect(&voce, &SpeechVoice::endStream, [&] { ++eventi; });
    EXPECT_FALSE(voce.setAudioOutput(0));
    EXPECT_FALSE(voce.setFormat(23));
    voce.speak(QStringLiteral("Allarme zona 1"));
    Attendi([] { return false; }, 500);
    EXPECT_EQ(eventi, 0);
    EXPECT_FALSE(voce.speaking());
}

}  // namespace
