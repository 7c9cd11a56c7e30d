// The operator console on the real window, offscreen and against the panel
// test peer over TCP: the keypad, the arming popup and the commands reaching
// the panel.
#include "zub/frame/ui/console_finestra.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "form1_fixture.h"
#include "peer_form1.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/ui/frm_accensioni.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/timer_link.h"

namespace {

class ConsoleFinestraTest : public Form1Fixture, public PeerForm1 {
protected:
    void TearDown() override {
        Form1Fixture::TearDown();
        peer.stop();
    }
    SitoCliente SitoSettori(int tipoLink = 1) {
        SitoCliente s = Sito("1024x768", tipoLink);
        s.MappaCliente.SettoriAbilitati.fill(0);
        s.MappaCliente.SettoriAbilitati[0] = 0x0F;  // sectors 1 to 4
        s.MappaCliente.ComandiPannelloSettori = 1;
        s.MappaCliente.Mappe[1].NomeFile = QStringLiteral("pianta.png");
        s.MappaCliente.NumZone = 20;
        s.MappaCliente.NumUscite = 10;
        s.ElencoZone[3].Attivo = true;
        s.ElencoUscite[2].Attivo = true;
        return s;
    }
    void AvviaTcp(SitoCliente s) {
        CollegaAlPeer(s.MappaCliente);
        for (int n = 1; n <= 4; ++n) peer.setSector(n, MODO_OFF);
        ScriviCliente(s);
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
        AtteseBrevi(*form);
        SSCommand(0)->click();
        ASSERT_TRUE(Procedi([&] { return form->Link().Stato().Dlogin == OKTAR_SET; }));
    }
    StatoConsole& S() const { return form->Console().StatoComandi; }
    ConsoleFinestra* Console() const { return form->findChild<ConsoleFinestra*>(); }
    static void Rilascia(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
        const QPointF p(2, 2);
        QMouseEvent premi(QEvent::MouseButtonPress, p, w->mapToGlobal(p), b, b, Qt::NoModifier);
        QApplication::sendEvent(w, &premi);
        QMouseEvent rilascia(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), b, Qt::NoButton,
                             Qt::NoModifier);
        QApplication::sendEvent(w, &rilascia);
    }
    // The payload (bytes 3 to L - 2) of the last request of that code the peer heard.
    std::vector<uint8_t> Carico(int codice, std::size_t da) {
        std::vector<uint8_t> carico;
        for (const panel_peer::LogEntry& e : peer.log(da))
            if (e.direction == panel_peer::Direction::FromPc && e.code == codice && e.crcGood)
                carico.assign(e.bytes.begin() + 3, e.bytes.end() - 2);
        return carico;
    }
    QString Linea() const { return W<QLabel>("lblVisualizzaMess")->text(); }
};

TEST_F(ConsoleFinestraTest, TheKeypadStandsAboveTheCommandRowAtTheRightEdge) {
    SitoCliente s = SitoSettori();
    s.MappaCliente.Touchscreen = 1;
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    form->show();
    QWidget* tastierino = W<QWidget>("ssTastierino");
    ASSERT_TRUE(tastierino->isHidden());
    Console()->VisibileTastierino(true);
    EXPECT_FALSE(tastierino->isHidden());
    EXPECT_EQ(tastierino->size(), QSize(PixelDaTwip(2355), PixelDaTwip(3075)));
    EXPECT_EQ(tastierino->x() + tastierino->width() + PixelDaTwip(100), form->width());
    EXPECT_EQ(tastierino->y() + tastierino->height(), W<QWidget>("SSPanel3")->y());
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(W<QPushButton>("Tasti", i)->focusPolicy(), Qt::NoFocus);
    W<QPushButton>("Tasti", 10)->click();
    EXPECT_TRUE(tastierino->isHidden());
}

TEST_F(ConsoleFinestraTest, ASectorPanelOpensThePopupWhichIsReusedAndClosedByALock) {
    ASSERT_NO_FATAL_FAILURE(AvviaTcp(SitoSettori()));
    form->show();
    QLabel* etichetta = W<QLabel>("lblStatoSettore", 2);
    ASSERT_TRUE(Procedi([&] { return etichetta->text() == u"OFF"; }));
    Rilascia(W<QWidget>("SSPnSettore", 2));
    FrmAccensioni* popup = Console()->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->parentWidget(), form.get());
    EXPECT_EQ(popup->size(), QSize(PixelDaTwip(1575), PixelDaTwip(2055)));
    EXPECT_EQ(W<QLineEdit>("NumSett")->text(), QStringLiteral("3"));
    EXPECT_EQ(popup->findChild<QLabel*>("SSPnAccensioni")->text(), u' ' + Msg(203) + QStringLiteral(" 3"));
    EXPECT_EQ(popup->findChild<QLabel*>("lblStatoSett")->text(), QStringLiteral("OFF"));
    EXPECT_FALSE(popup->findChild<QPushButton*>("Acc_OFF")->isEnabled());
    EXPECT_TRUE(popup->findChild<QPushButton*>("Acc_AR")->isEnabled());

    // Right button on its panel closes it and the poll goes on.
    Rilascia(popup->findChild<QLabel*>("SSPnAccensioni"), Qt::RightButton);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(form->Link().Timer().TmrScheduleX->isEnabled());

    Rilascia(W<QWidget>("lblStatoSettore", 1));
    EXPECT_EQ(Console()->Popup(), popup) << "reused";
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(W<QLineEdit>("NumSett")->text(), QStringLiteral("2"));
    W<QPushButton>("cmdblocco")->click();
    EXPECT_FALSE(popup->isVisible()) << "a lock closes it";
    Rilascia(W<QWidget>("SSPnSettore", 1));
    EXPECT_FALSE(popup->isVisible()) << "no popup on a locked console";

    // No button pressed for 15 s.
    S().TempoBloccoTastiera = 15;
    Rilascia(W<QWidget>("SSPnSettore", 0));
    ASSERT_TRUE(popup->isVisible());
    TempoZub::Avanza(15000);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(ConsoleFinestraTest, AnAccessPointsPopupStandsAtThePointer) {
    SitoCliente s = SitoSettori();
    s.ElencoPuntiAccesso[7].AbilitaON = true;
    s.ElencoPuntiAccesso[7].AbilitaOFF = true;
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    S().ChiamataDaMappaPA = true;
    S().PosizioneCursore = QPoint(100, 200);
    Console()->PnAccensioni(7);
    FrmAccensioni* popup = Console()->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->pos(), QPoint(PixelDaTwip(1400), PixelDaTwip(2013)));
    EXPECT_TRUE(popup->findChild<QLabel*>("lblStatoSett")->isHidden());
    EXPECT_EQ(W<QLineEdit>("NumSett")->text(), QStringLiteral("0"));
    EXPECT_TRUE(popup->findChild<QPushButton*>("Acc_ON")->isEnabled());
    EXPECT_FALSE(popup->findChild<QPushButton*>("Acc_HO")->isEnabled());
}

// The poll timer of a classic site stays off when the popup closes.
TEST_F(ConsoleFinestraTest, AClassicCloseLeavesThePollTimerOff) {
    ScriviCliente(SitoSettori(0));
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    Console()->PnAccensioni(1);
    ASSERT_NE(Console()->Popup(), nullptr);
    Console()->Popup()->Chiudi();
    EXPECT_FALSE(form->Link().Timer().TmrScheduleX->isEnabled());
}

TEST_F(ConsoleFinestraTest, BypassOutputAndArmingReachThePanelAndEndConfirmed) {
    ASSERT_NO_FATAL_FAILURE(AvviaTcp(SitoSettori()));
    ASSERT_TRUE(Procedi([&] { return W<QLabel>("lblStatoSettore", 1)->text() == u"OFF"; }));
    const uint8_t sessione = uint8_t(peer.state().currentSession);
    struct Caso {
        const char* pulsante;
        const char* campo;
        const char* numero;
        int codice;
        std::vector<uint8_t> carico;
    };
    const Caso casi[] = {
        {"EscRecZona", "NumZona", "3", 0x44, {0x44, sessione, 0, 0, 0x00, 0x03, 0x01}},
        {"AttDisOC", "NumOC", "2", 0x46, {0x46, sessione, 0, 0, 0x00, 0x02, 0x01}},
        {"AccAR", "NumSett", "2", 0x45, {0x45, sessione, 0, 0, 0x00, 0x02, 0x02}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.pulsante);
        const std::size_t da = peer.logSize();
        W<QLineEdit>(k.campo)->setText(QString::fromLatin1(k.numero));
        W<QPushButton>(k.pulsante)->click();
        ASSERT_TRUE(Procedi([&] { return !form->Link().Stato().EseguitoComandoManuale; }));
        EXPECT_EQ(Carico(k.codice, da), k.carico);
        EXPECT_TRUE(Linea().isEmpty()) << Linea().toStdString();
        EXPECT_TRUE(W<QLabel>("ImgAttesa")->isHidden());
    }
    ASSERT_TRUE(Procedi([&] { return W<QLabel>("lblStatoSettore", 1)->text() == u"AR"; }));
    EXPECT_EQ(peer.violations().total(), 0);
}

// Not executed only after its 30 s and more than three follow-up requests.
TEST_F(ConsoleFinestraTest, AnIgnoredArmingEndsWithMessage128AfterItsTimeOut) {
    ASSERT_NO_FATAL_FAILURE(AvviaTcp(SitoSettori()));
    ASSERT_TRUE(peer.inject(panel_peer::Fault::ignoreCommand(panel_peer::CommandKind::Arming)));
    const std::size_t da = peer.logSize();
    W<QLineEdit>("NumSett")->setText(QStringLiteral("2"));
    const qint64 inizio = TempoZub::AdessoMs();
    W<QPushButton>("AccON")->click();
    ASSERT_TRUE(Procedi([&] { return !form->Link().Stato().EseguitoComandoManuale; }, 60000));
    EXPECT_GE(TempoZub::AdessoMs() - inizio, 30000);
    EXPECT_EQ(Linea(), u' ' + Msg(128));
    EXPECT_FALSE(W<QLabel>("ImgVisMess")->isHidden());
    int richieste = 0;
    for (const panel_peer::LogEntry& e : peer.log(da))
        if (e.direction == panel_peer::Direction::FromPc && e.code == 0x2D) ++richieste;
    EXPECT_GT(richieste, 3);
}

}  // namespace
