#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QSize>

#include "attesa_prova.h"
#include "leggi_clip.h"
#include "sorgente_ffmpeg.h"
#include "support/temp_program_folder.h"

namespace {

// The oculo of the program folder, run in a fresh program folder.
class ProgrammaOculo : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(dir_.file(QStringLiteral("CLIENTE/C000123/Avi")));
        QDir().mkpath(dir_.file(QStringLiteral("CLIENTE/C000123/SnapShot")));
    }
    // Runs it to its end; the milliseconds it took, -1 when it did not end.
    qint64 Esegui(const QStringList& argomenti, int limiteMs, const std::function<void()>& durante = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZUB_HOME"), dir_.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZUB_TEST_ANSWERS"), QString());
        env.insert(QStringLiteral("ZUB_TEST_MSGLOG"), log_.filePath(QStringLiteral("box.txt")));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral(ZUB_PROGRAM_DIR "/oculo"), argomenti);
        if (!p.waitForStarted(5000)) return -1;
        if (durante) durante();
        if (!p.waitForFinished(limiteMs)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        return t.elapsed();
    }
    QStringList Clips(const QString& cartella) const {
        return QDir(dir_.file(QStringLiteral("CLIENTE/C000123/Avi/") + cartella))
            .entryList({QStringLiteral("*.avi")}, QDir::Files | QDir::Hidden);
    }
    QString Box() const {
        QFile f(log_.filePath(QStringLiteral("box.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    TempProgramFolder dir_;
    QTemporaryDir log_;
};

TEST_F(ProgrammaOculo, RegistrazioneTemporizzataPerEmail) {
    SorgenteFFmpeg ffmpeg(20);
    ASSERT_TRUE(ffmpeg.Pronta());
    const qint64 ms =
        Esegui({"-a000123", "-n3", "-i" + ffmpeg.Url(), "-pp", "-cu", "-r1", "-t2", "-e1"}, 15000);
    ASSERT_GT(ms, 0);
    EXPECT_GE(ms, 3900);
    EXPECT_LT(ms, 8000);
    EXPECT_TRUE(Clips(QStringLiteral("AviTmp")).isEmpty());
    const QStringList mail = Clips(QStringLiteral("AviMail"));
    ASSERT_EQ(mail.size(), 1);
    const Clip c = LeggiClip(dir_.file(QStringLiteral("CLIENTE/C000123/Avi/AviMail/") + mail[0]));
    EXPECT_EQ(c.formato, u"avi");
    EXPECT_EQ(c.flussiVideo, 1);
    EXPECT_EQ(c.codec, u"mpeg4");
    EXPECT_EQ(QSize(c.larghezza, c.altezza), QSize(640, 480));
    EXPECT_GT(c.durataS, 2.5);
    EXPECT_LT(c.durataS, 4.3);
    EXPECT_FALSE(c.erroriDecodifica);
    EXPECT_TRUE(Box().isEmpty()) << Box().toStdString();
}

TEST_F(ProgrammaOculo, SenzaEmailLaClipStaInAvi) {
    SorgenteFFmpeg ffmpeg(20);
    ASSERT_TRUE(ffmpeg.Pronta());
    ASSERT_GT(Esegui({"-a000123", "-n3", "-i" + ffmpeg.Url(), "-r1", "-t1", "-e0"}, 15000), 0);
    EXPECT_EQ(Clips(QString()).size(), 1);
    EXPECT_TRUE(Clips(QStringLiteral("AviMail")).isEmpty());
}

TEST_F(ProgrammaOculo, PortaChiusaFiniscePuntualeSenzaClip) {
    const QString url = QStringLiteral("127.0.0.1:%1/v").arg(PortaChiusa());
    const qint64 ms = Esegui({"-a000123", "-n3", "-i" + url, "-r1", "-t1", "-e1"}, 15000);
    ASSERT_GT(ms, 0);
    EXPECT_LT(ms, 6000);
    EXPECT_TRUE(Clips(QStringLiteral("AviTmp")).isEmpty());
    EXPECT_TRUE(Clips(QStringLiteral("AviMail")).isEmpty());
    EXPECT_EQ(Box(), u"General network error\n");
}

TEST_F(ProgrammaOculo, LaSorgenteUccisaLasciaUnaClipIntera) {
    SorgenteFFmpeg ffmpeg(20);
    ASSERT_TRUE(ffmpeg.Pronta());
    ASSERT_GT(Esegui({"-a000123", "-n3", "-i" + ffmpeg.Url(), "-r1", "-t3", "-e0"}, 15000,
                     [&] {
                         QThread::msleep(2500);
                         ffmpeg.Uccidi();
                     }),
              0);
    const QStringList clip = Clips(QString());
    ASSERT_EQ(clip.size(), 1);
    const Clip c = LeggiClip(dir_.file(QStringLiteral("CLIENTE/C000123/Avi/") + clip[0]));
    EXPECT_EQ(c.codec, u"mpeg4");
    EXPECT_GT(c.fotogrammi, 10);
    EXPECT_FALSE(c.erroriDecodifica);
    EXPECT_EQ(Box(), u"General network error\n");
}

TEST_F(ProgrammaOculo, UnAccountInsicuroNonScriveNulla) {
    auto tutto = [this] {
        QStringList f;
        QDirIterator it(dir_.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) f << it.next();
        return f;
    };
    QDir().mkpath(dir_.file(QStringLiteral("CLIENTE/x/Avi")));
    const QStringList prima = tutto();
    SorgenteFFmpeg ffmpeg(20);
    ASSERT_TRUE(ffmpeg.Pronta());
    ASSERT_GT(Esegui({"-a000123/../x", "-n3", "-i" + ffmpeg.Url(), "-r1", "-t1", "-e1"}, 15000), 0);
    EXPECT_EQ(tutto(), prima);
    EXPECT_EQ(Box(), u"Capture Filename empty\n");
}

}  // namespace
