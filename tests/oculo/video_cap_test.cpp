#include "oculo/video_cap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <optional>

#include "attesa_prova.h"
#include "camera_peer.h"
#include "leggi_clip.h"
#include "oculo/testi_oculo.h"
#include "sorgente_ffmpeg.h"

namespace {

// A kit with what it reported.
struct Kit {
    VideoCap cap;
    std::optional<int> esito;
    int esiti = 0;
    int persi = 0;
    QStringList erroriScrittura;
    int fotogrammi = 0;
    QSize dimensione;
    Kit() {
        cap.ImpostaTempoLimiteMs(1500);
        QObject::connect(&cap, &VideoCap::EsitoApertura, [this](int e) {
            esito = e;
            ++esiti;
        });
        QObject::connect(&cap, &VideoCap::FlussoPerso, [this] { ++persi; });
        QObject::connect(&cap, &VideoCap::ErroreScrittura,
                         [this](const QString& t) { erroriScrittura << t; });
        QObject::connect(&cap, &VideoCap::Fotogramma, [this](const QImage& i) {
            ++fotogrammi;
            dimensione = i.size();
        });
    }
    void CatturaIn(const QString& clip, int16_t compressore) {
        cap.ImpostaCatturaSuFile(true);
        cap.ImpostaCompressore(compressore);
        cap.ImpostaNomeFileCattura(clip);
    }
    int Apri(const QString& url, const QString& utente = {}, const QString& password = {}, int ms = 8000) {
        esito.reset();
        cap.ApriCameraIP(url, utente, password);
        AspettaFinche([this] { return esito.has_value(); }, ms);
        return esito.value_or(0);
    }
};

TEST(VideoCap, IlFlussoDiFFmpegGira) {
    SorgenteFFmpeg ffmpeg(20);
    ASSERT_TRUE(ffmpeg.Pronta());
    Kit k;
    EXPECT_EQ(k.Apri(ffmpeg.Url()), 1);
    EXPECT_TRUE(AspettaFinche([&] { return k.fotogrammi >= 10; }, 5000));
    EXPECT_EQ(k.dimensione, QSize(640, 480));
    QTemporaryDir dir;
    const QString jpg = dir.filePath(QStringLiteral("s.jpg"));
    EXPECT_TRUE(k.cap.SnapshotJPEG(jpg, 90));
    EXPECT_EQ(QImage(jpg, "JPG").size(), QSize(640, 480));
}

TEST(VideoCap, EsitiControIlPeer) {
    OpzioniPeer op;
    op.utente = QStringLiteral("admin");
    op.password = QStringLiteral("giusta");
    CameraPeer peer(op);
    ASSERT_TRUE(peer.Avvia());
    Kit k;
    EXPECT_EQ(k.Apri(peer.Url(), QStringLiteral("admin"), QStringLiteral("giusta")), 1);
    EXPECT_EQ(k.Apri(peer.Url(), QStringLiteral("admin"), QStringLiteral("sbagliata")), -4);
    EXPECT_EQ(k.Apri(peer.Url()), -4);
    EXPECT_EQ(k.Apri(peer.Url(QStringLiteral("/altro"))), -8);
    EXPECT_EQ(k.Apri(QStringLiteral("http://127.0.0.1:%1/video.mjpg").arg(PortaChiusa())), -5);
    EXPECT_EQ(k.Apri(QStringLiteral("foo://x")), -8);
    EXPECT_EQ(k.Apri(QString()), -8);
    k.cap.Stop();
}

TEST(VideoCap, RisposteCattive) {
    struct {
        OpzioniPeer::Modo modo;
        int esito;
    } casi[] = {{OpzioniPeer::Modo::Pagina404, -8},
                {OpzioniPeer::Modo::SpazzaturaDopo200, -3},
                {OpzioniPeer::Modo::ChiudiSubito, -5},
                {OpzioniPeer::Modo::Silenzio, -5}};
    for (const auto& c : casi) {
        OpzioniPeer op;
        op.modo = c.modo;
        CameraPeer peer(op);
        ASSERT_TRUE(peer.Avvia());
        Kit k;
        EXPECT_EQ(k.Apri(peer.Url()), c.esito) << static_cast<int>(c.modo);
        EXPECT_EQ(k.esiti, 1);
    }
}

TEST(VideoCap, UnFileLocaleNonVieneAperto) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("segreto.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("--ffmpeg\r\n");
    f.close();
    const QDateTime prima = QFileInfo(file).lastRead();
    Kit k;
    EXPECT_EQ(k.Apri(QStringLiteral("file:") + file), -8);
    EXPECT_EQ(k.Apri(QStringLiteral("file://") + file), -8);
    EXPECT_EQ(QFileInfo(file).lastRead(), prima);
}

TEST(VideoCap, LaPasswordArrivaIntatta) {
    const QString password = QStringLiteral("p@ss:w/rd");
    OpzioniPeer op;
    op.utente = QStringLiteral("ut");
    op.password = password;
    CameraPeer peer(op);
    ASSERT_TRUE(peer.Avvia());
    Kit k;
    EXPECT_EQ(k.Apri(peer.Url(), op.utente, password), 1);
    EXPECT_TRUE(peer.CredenzialiRicevute().contains(QStringLiteral("ut:") + password));
    for (int e = -8; e <= 1; ++e) EXPECT_FALSE(TestoEsito(e).contains(password));
}

TEST(VideoCap, UnaChiusuraDuranteLAperturaTornaSubito) {
    OpzioniPeer op;
    op.modo = OpzioniPeer::Modo::Silenzio;
    CameraPeer peer(op);
    ASSERT_TRUE(peer.Avvia());
    Kit k;
    k.cap.ImpostaTempoLimiteMs(60000);
    k.cap.ApriCameraIP(peer.Url(), {}, {});
    AspettaFinche([&] { return peer.Connessioni() > 0; }, 3000);
    QElapsedTimer t;
    t.start();
    k.cap.Stop();
    EXPECT_LT(t.elapsed(), 1000);
    AspettaFinche([] { return false; }, 100);
    EXPECT_FALSE(k.esito.has_value());
}

// A stream that stops: told once, and the clip keeps what arrived.
TEST(VideoCap, FlussoPersoChiudeLaClip) {
    QTemporaryDir dir;
    OpzioniPeer op;
    op.stopDopo = 40;
    CameraPeer peer(op);
    ASSERT_TRUE(peer.Avvia());
    Kit k;
    const QString clip = dir.filePath(QStringLiteral("c.avi"));
    k.CatturaIn(clip, 0);
    EXPECT_EQ(k.Apri(peer.Url()), 1);
    EXPECT_TRUE(AspettaFinche([&] { return k.persi > 0; }, 8000));
    AspettaFinche([] { return false; }, 300);
    EXPECT_EQ(k.persi, 1);
    const Clip c = LeggiClip(clip);
    EXPECT_EQ(c.formato, u"avi");
    EXPECT_EQ(c.codec, u"mpeg4");
    EXPECT_GE(c.fotogrammi, 20);
    EXPECT_FALSE(c.erroriDecodifica);
}

// Frames that change size or arrive cut short are shown or skipped, and the
// clip keeps its first size.
TEST(VideoCap, DimensioniCheCambianoEJpegTroncati) {
    QTemporaryDir dir;
    OpzioniPeer op;
    op.fps = 25;
    op.dimensioneAlternata = QSize(176, 144);
    op.troncaOgniTerzo = true;
    op.stopDopo = 75;
    CameraPeer peer(op);
    ASSERT_TRUE(peer.Avvia());
    Kit k;
    const QString clip = dir.filePath(QStringLiteral("c.avi"));
    k.CatturaIn(clip, 1);
    EXPECT_EQ(k.Apri(peer.Url()), 1);
    EXPECT_TRUE(AspettaFinche([&] { return k.persi > 0; }, 10000));
    const Clip c = LeggiClip(clip);
    EXPECT_EQ(c.codec, u"mjpeg");
    EXPECT_EQ(QSize(c.larghezza, c.altezza), QSize(320, 240));
    EXPECT_GT(c.fotogrammi, 10);
}

TEST(VideoCap, CatturaSenzaFileOCompressore) {
    Kit k;
    k.cap.ImpostaCatturaSuFile(true);
    k.cap.ImpostaCompressore(0);
    EXPECT_EQ(k.Apri(QStringLiteral("http://127.0.0.1:1/x")), -6);
    k.cap.ImpostaNomeFileCattura(QStringLiteral("/tmp/x.avi"));
    k.cap.ImpostaCompressore(-1);
    EXPECT_EQ(k.Apri(QStringLiteral("http://127.0.0.1:1/x")), -7);
    k.cap.ImpostaCompressore(2);
    EXPECT_EQ(k.Apri(QStringLiteral("http://127.0.0.1:1/x")), -7);
}

TEST(VideoCap, DiscoPienoUnAvvisoELaVistaContinua) {
    QTemporaryDir dir;
    CameraPeer peer(OpzioniPeer{});
    ASSERT_TRUE(peer.Avvia());
    Kit k;
    const QString clip = dir.filePath(QStringLiteral("c.avi"));
    k.CatturaIn(clip, 0);
    k.cap.ImpostaLimiteScrittura(100 * 1024);
    EXPECT_EQ(k.Apri(peer.Url()), 1);
    EXPECT_TRUE(AspettaFinche([&] { return !k.erroriScrittura.isEmpty(); }, 15000));
    const int dopo = k.fotogrammi;
    EXPECT_TRUE(AspettaFinche([&] { return k.fotogrammi > dopo + 10; }, 5000));
    EXPECT_EQ(k.erroriScrittura, QStringList{QStringLiteral("No space left on device")});
    EXPECT_LE(QFileInfo(clip).size(), 100 * 1024);
}

TEST(VideoCap, SnapshotAllaDimensioneDelFlusso) {
    QTemporaryDir dir;
    CameraPeer peer(OpzioniPeer{});
    ASSERT_TRUE(peer.Avvia());
    Kit k;
    const QString jpg = dir.filePath(QStringLiteral("s.jpg"));
    EXPECT_FALSE(k.cap.SnapshotJPEG(jpg, 90));
    EXPECT_FALSE(QFileInfo::exists(jpg));
    EXPECT_EQ(k.Apri(peer.Url()), 1);
    ASSERT_TRUE(AspettaFinche([&] { return k.fotogrammi > 0; }, 3000));
    EXPECT_TRUE(k.cap.SnapshotJPEG(jpg, 90));
    EXPECT_EQ(QImage(jpg).size(), QSize(320, 240));
    QString errore;
    EXPECT_FALSE(k.cap.SnapshotJPEG(dir.filePath(QStringLiteral("manca/s.jpg")), 90, &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() == 1);
}

}  // namespace
