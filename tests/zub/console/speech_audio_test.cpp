// Speech and the alarm sound on a sound server of the test program's own,
// with what reaches its null sink recorded.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QDataStream>
#include <QFile>
#include <QMediaDevices>
#include <cmath>
#include <memory>

#include "../link/vista_muta.h"
#include "cattura_pcm.h"
#include "server_audio.h"
#include "support/temp_program_folder.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/console/speech_voice.h"
#include "zub/console/suono_allarme.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/maps/stato_mappe.h"

// Qt Multimedia keeps the reader of a WAV file it could not decode; whole
// stacks let the suppression find it.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:QSample::load\n"; }

namespace {

// One server for the whole program: Qt Multimedia keeps the server it met first.
class AmbienteAudio : public ::testing::Environment {
public:
    void SetUp() override { server = std::make_unique<ServerAudio>(); }
    void TearDown() override { server.reset(); }
    static inline std::unique_ptr<ServerAudio> server;
};
const auto* const kAmbiente = ::testing::AddGlobalTestEnvironment(new AmbienteAudio);

int IndiceNullSink() {
    const QList<QAudioDevice> uscite = QMediaDevices::audioOutputs();
    for (int i = 0; i < uscite.size(); ++i)
        if (uscite[i].id() == "zubtest") return i;
    return -1;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AmbienteAudio::server && AmbienteAudio::server->Pronto())
            << AmbienteAudio::server->Errore().toStdString();
        ASSERT_TRUE(Attendi([] { return IndiceNullSink() >= 0; }, 5000)) << "the null sink is not listed";
    }
};

TEST_F(AudioTest, SpokenPhrasesReachTheSink) {
    SpeechVoice voce;
    int inizi = 0, fini = 0;
    QObject::connect(&voce, &SpeechVoice::startStream, [&] { ++inizi; });
    QObject::connect(&voce, &SpeechVoice::endStream, [&] { ++fini; });
    ASSERT_TRUE(voce.setAudioOutput(IndiceNullSink()));
    for (int codice : {23, 4}) {  // SAFT22kHz16BitStereo, SAFT8kHz8BitMono
        SCOPED_TRACE(codice);
        ASSERT_TRUE(voce.setFormat(codice));
        Registrazione rec;
        ASSERT_TRUE(rec.Avviata());
        const int prima = fini;
        voce.speak(QStringLiteral("Allarme zona tre"));
        ASSERT_TRUE(Attendi([&] { return fini > prima; }, 15000));
        EXPECT_EQ(inizi, fini);
        EXPECT_GT(PiccoRegistrazione(rec.Ferma()), 2000);
    }
}

// A tone of 0.3 s, as a WAV file.
QByteArray Tono() {
    constexpr int kHz = 22050, kCampioni = kHz * 3 / 10;
    QByteArray wav;
    QDataStream s(&wav, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    s << quint32(36 + 2 * kCampioni);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << quint32(kHz) << quint32(2 * kHz) << quint16(2)
      << quint16(16);
    s.writeRawData("data", 4);
    s << quint32(2 * kCampioni);
    for (int i = 0; i < kCampioni; ++i) s << qint16(12000 * std::sin(2 * M_PI * 440 * i / kHz));
    return wav;
}

class AllarmeTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        link = std::make_unique<Collegamento>(vistaLink);
        console = std::make_unique<ServiziConsoleMinimi>(*link, mappe);
    }
    // What the sink heard while TmrRipSBlaster ran for ms of real time.
    QByteArray Ascolta(int ms) {
        Registrazione rec;
        EXPECT_TRUE(rec.Avviata());
        console->AbilitaTmrRipSBlaster(true);
        Attendi([] { return false; }, ms);
        console->AbilitaTmrRipSBlaster(false);
        return rec.Ferma();
    }
    TempProgramFolder cartella;
    VistaMuta vistaLink;
    StatoMappe mappe;
    std::unique_ptr<Collegamento> link;
    std::unique_ptr<ServiziConsoleMinimi> console;
};

TEST_F(AllarmeTest, TheAlarmSoundsEveryTwoSeconds) {
    cartella.write(QStringLiteral("Alarm.wav"), Tono());
    const QByteArray pcm = Ascolta(5000);
    EXPECT_EQ(SuoniDistinti(pcm, 2000), 2);
    EXPECT_EQ(console->Suono->Riproduzioni(), 2);
}

TEST_F(AllarmeTest, AMissingOrDamagedFileIsSilence) {
    for (const char* contenuto : {static_cast<const char*>(nullptr), "RIFF\x10\0\0\0WAVEjunk"}) {
        SCOPED_TRACE(contenuto ? "damaged" : "missing");
        QFile::remove(cartella.file(QStringLiteral("Alarm.wav")));
        if (contenuto) cartella.write(QStringLiteral("Alarm.wav"), QByteArray(contenuto, 16));
        EXPECT_LT(PiccoRegistrazione(Ascolta(2500)), 200);
    }
}

}  // namespace
