#include "oculo/ui/form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "attesa_prova.h"
#include "camera_peer.h"
#include "common/prompt.h"
#include "common/zub_timer.h"
#include "leggi_clip.h"
#include "oculo/testi_oculo.h"
#include "support/temp_program_folder.h"

namespace {

const QDateTime kOra(QDate(2024, 5, 6), QTime(10, 20, 30));

// A program folder with the customer's Avi and SnapShot, the manual clock and
// the boxes answered in process.
class Form1Oculo : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(dir_.file(QStringLiteral("CLIENTE/C000123/Avi")));
        QDir().mkpath(dir_.file(QStringLiteral("CLIENTE/C000123/SnapShot")));
        TempoZub::UsaTempoManuale(true);
        TempoZub::ImpostaDataOra(kOra);
        RisposteTest::Attiva();
        ASSERT_TRUE(peer_.Avvia());
    }
    void TearDown() override {
        finestra_.reset();
        RisposteTest::Azzera();
        TempoZub::UsaTempoManuale(false);
    }
    oculo::Form1& Apri(const QString& argomenti) {
        finestra_ = std::make_unique<oculo::Form1>(argomenti);
        QObject::connect(finestra_.get(), &oculo::Form1::Fine, [this] { ++fine_; });
        finestra_->show();
        finestra_->Form1_Load();
        return *finestra_;
    }
    QString Camera() const { return QStringLiteral("-a000123 -n3 -i") + peer_.Url(); }
    template <typename T>
    T* Controllo(const char* nome) {
        return finestra_->findChild<T*>(QLatin1String(nome));
    }
    void Premi(const char* nome) { Controllo<QPushButton>(nome)->click(); }
    bool AspettaEsito() {
        return AspettaFinche([this] { return finestra_->EsitoConnessione() != 0; }, 8000);
    }
    QStringList File(const QString& cartella) const {
        return QDir(dir_.file(cartella)).entryList(QDir::Files | QDir::Hidden);
    }

    TempProgramFolder dir_;
    CameraPeer peer_{OpzioniPeer{}};
    std::unique_ptr<oculo::Form1> finestra_;
    int fine_ = 0;
};

TEST_F(Form1Oculo, LaFinestraEISuoiControlli) {
    oculo::Form1& f = Apri(QStringLiteral("-a000123 -n3  -i192.0.2.1/v -pseg -r2"));
    EXPECT_EQ(f.windowTitle(), u"Oculo");
    EXPECT_EQ(Controllo<QLabel>("lblNumtelecamera")->text(), u"N°3 ");
    EXPECT_EQ(Controllo<QLabel>("lblIPAddress")->text(), u"IP: 192.0.2.1/v");
    EXPECT_TRUE(Controllo<QLabel>("lblNumCliente")->isHidden());
    EXPECT_FALSE(Controllo<QPushButton>("CMDSnapShot")->isEnabled());
    EXPECT_TRUE(Controllo<QPushButton>("CMDStart")->isEnabled());
    auto* cbo = Controllo<QComboBox>("cboVideoCompressor");
    EXPECT_EQ(cbo->count(), 2);
    EXPECT_EQ(cbo->currentIndex(), 0);
    EXPECT_TRUE(cbo->itemText(0).startsWith(u"DivX"));
    // Out of sight below the client area; every other control inside it.
    EXPECT_GE(cbo->y(), f.height());
    for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != cbo) {
            EXPECT_TRUE(f.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(64, 64, 64));
    EXPECT_EQ(f.ColoreTestoRec(), QColor(20, 63, 235));
    EXPECT_FALSE(f.TimerRec().isEnabled());
    EXPECT_EQ(fine_, 0);
}

TEST_F(Form1Oculo, ManagerMostraIlCliente) {
    Apri(QStringLiteral("-a000123 -n3 -ihttp://u:pw@192.0.2.1/v -k70 -h11"));
    EXPECT_TRUE(Controllo<QLabel>("lblIPAddress")->isHidden());
    EXPECT_EQ(Controllo<QLabel>("lblNumCliente")->text(), u"C000123");
    finestra_.reset();
    Apri(QStringLiteral("-a000123 -n3 -ihttp://u:pw@192.0.2.1/v -k70 -h12"));
    EXPECT_EQ(Controllo<QLabel>("lblIPAddress")->text(), u"IP: http://u:***@192.0.2.1/v");
}

TEST_F(Form1Oculo, RecDueVolteEPoiStopERec) {
    oculo::Form1& f = Apri(Camera() + QStringLiteral(" -r3"));
    Premi("SSCommand1");
    ASSERT_TRUE(AspettaEsito());
    EXPECT_EQ(f.EsitoConnessione(), 1);
    EXPECT_EQ(f.ColoreTestoRec(), QColor(255, 0, 0));
    const QString primo = f.NomeFileAvi();
    TempoZub::Avanza(1000);
    Premi("SSCommand1");  // running: nothing
    EXPECT_EQ(f.NomeFileAvi(), primo);
    AspettaFinche([] { return false; }, 500);
    Premi("CMDStop");
    EXPECT_EQ(f.ColoreTestoRec(), QColor(0, 0, 160));
    EXPECT_FALSE(Controllo<QPushButton>("CMDSnapShot")->isEnabled());
    Premi("SSCommand1");
    EXPECT_NE(f.NomeFileAvi(), primo);
    EXPECT_EQ(f.NomeFileAvi(), u"C3_24-05-06_10-20-31.avi");
    AspettaFinche([] { return false; }, 500);
    Premi("CMDStop");
    EXPECT_EQ(File(QStringLiteral("CLIENTE/C000123/Avi")),
              (QStringList{u"C3_24-05-06_10-20-30.avi"_qs, u"C3_24-05-06_10-20-31.avi"_qs}));
    EXPECT_TRUE(RisposteTest::Mostrati().isEmpty());
}

TEST_F(Form1Oculo, StopNonFermaLaFineTemporizzata) {
    oculo::Form1& f = Apri(Camera() + QStringLiteral(" -r1 -t5 -e1"));
    EXPECT_TRUE(f.TimerRec().isEnabled());
    EXPECT_EQ(f.TimerRec().interval(), 7000);
    ASSERT_TRUE(AspettaEsito());
    AspettaFinche([] { return false; }, 300);
    EXPECT_EQ(File(QStringLiteral("CLIENTE/C000123/Avi/AviTmp")).size(), 1);
    Premi("CMDStop");
    Premi("CMDStart");
    TempoZub::Avanza(6999);
    EXPECT_EQ(fine_, 0);
    TempoZub::Avanza(1);
    EXPECT_EQ(fine_, 1);
    EXPECT_TRUE(File(QStringLiteral("CLIENTE/C000123/Avi/AviTmp")).isEmpty());
    EXPECT_EQ(File(QStringLiteral("CLIENTE/C000123/Avi/AviMail")),
              QStringList{u"C3_24-05-06_10-20-30.avi"_qs});
}

TEST_F(Form1Oculo, RecAManoConE1RestaInAviTmp) {
    oculo::Form1& f = Apri(Camera() + QStringLiteral(" -e1 -r5"));
    Premi("SSCommand1");
    ASSERT_TRUE(AspettaEsito());
    Premi("CMDStop");
    f.close();
    EXPECT_EQ(File(QStringLiteral("CLIENTE/C000123/Avi/AviTmp")).size(), 1);
    EXPECT_TRUE(File(QStringLiteral("CLIENTE/C000123/Avi/AviMail")).isEmpty());
}

TEST_F(Form1Oculo, LaChiusuraDuranteLaRegistrazioneLasciaUnaClipIntera) {
    oculo::Form1& f = Apri(Camera() + QStringLiteral(" -r1 -t30 -e1"));
    ASSERT_TRUE(AspettaEsito());
    AspettaFinche([] { return false; }, 1500);
    Premi("ChiudiPnCmd");
    EXPECT_EQ(fine_, 1);
    EXPECT_FALSE(f.isVisible());
    const QStringList clip = File(QStringLiteral("CLIENTE/C000123/Avi/AviTmp"));
    ASSERT_EQ(clip.size(), 1);
    const Clip c = LeggiClip(dir_.file(QStringLiteral("CLIENTE/C000123/Avi/AviTmp/") + clip[0]));
    EXPECT_EQ(c.codec, u"mpeg4");
    EXPECT_GT(c.fotogrammi, 10);
    EXPECT_FALSE(c.erroriDecodifica);
}

TEST_F(Form1Oculo, DueSnapshotInUnSecondo) {
    oculo::Form1& f = Apri(Camera() + QStringLiteral(" -r0"));
    ASSERT_TRUE(AspettaEsito());
    ASSERT_TRUE(AspettaFinche([&] { return !f.Kit().UltimoFotogramma().isNull(); }, 3000));
    EXPECT_TRUE(Controllo<QPushButton>("CMDSnapShot")->isEnabled());
    Premi("CMDSnapShot");
    Premi("CMDSnapShot");
    EXPECT_EQ(File(QStringLiteral("CLIENTE/C000123/SnapShot")),
              (QStringList{u"C3_24-05-06_10-20-30.jpg"_qs, u"C3_24-05-06_10-20-30_2.jpg"_qs}));
    EXPECT_EQ(QImage(dir_.file(QStringLiteral("CLIENTE/C000123/SnapShot/C3_24-05-06_10-20-30.jpg"))).size(),
              QSize(320, 240));
}

TEST_F(Form1Oculo, DiscoPienoUnSoloAvviso) {
    oculo::Form1& f = Apri(Camera() + QStringLiteral(" -r3"));
    f.Kit().ImpostaLimiteScrittura(100 * 1024);
    Premi("SSCommand1");
    ASSERT_TRUE(AspettaFinche([] { return !RisposteTest::Mostrati().isEmpty(); }, 15000));
    const int prima = peer_.FotogrammiInviati();
    ASSERT_TRUE(AspettaFinche([&] { return peer_.FotogrammiInviati() > prima + 10; }, 3000));
    AspettaFinche([] { return false; }, 300);
    EXPECT_EQ(RisposteTest::Mostrati(), QStringList{u"File write error: No space left on device"_qs});
    EXPECT_EQ(f.ColoreTestoRec(), QColor(255, 0, 0));
}

TEST_F(Form1Oculo, IFallimentiMostranoIlLoroTesto) {
    struct {
        const char* argomenti;
        int esito;
    } casi[] = {{"-a000123 -n3 -ifoo://x -r0", -8},
                {"-a000123/../x -n3 -i127.0.0.1:1/v -r5", -6},
                {"-a000123 -n3 -r0", -8}};
    for (const auto& c : casi) {
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        oculo::Form1& f = Apri(QString::fromUtf8(c.argomenti));
        if (c.esito == -6) Premi("SSCommand1");
        ASSERT_TRUE(AspettaEsito()) << c.argomenti;
        EXPECT_EQ(f.EsitoConnessione(), c.esito);
        EXPECT_EQ(RisposteTest::Mostrati(), QStringList{TestoEsito(c.esito)});
        finestra_.reset();
    }
}

TEST(Form1OculoFlusso, UnFlussoPersoSiDiceUnaVolta) {
    TempProgramFolder dir;
    RisposteTest::Attiva();
    OpzioniPeer op;
    op.stopDopo = 10;
    CameraPeer peer(op);
    ASSERT_TRUE(peer.Avvia());
    oculo::Form1 f(QStringLiteral("-a000123 -n3 -r0 -i") + peer.Url());
    f.Form1_Load();
    ASSERT_TRUE(AspettaFinche([] { return !RisposteTest::Mostrati().isEmpty(); }, 5000));
    AspettaFinche([] { return false; }, 300);
    EXPECT_EQ(RisposteTest::Mostrati(), QStringList{TestoEsito(-5)});
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("CMDStart"))->isEnabled());
    RisposteTest::Azzera();
}

}  // namespace
