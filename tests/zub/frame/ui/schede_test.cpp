// The left column's tabs on the real window: the sectors tab places the
// configured sectors' panels (or shows the classic rows), the relays tab the
// relay units in use, and the info panel answers its two buttons.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "form1_fixture.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/link/stato_sistema_x.h"

namespace {

using Schede = Form1Fixture;

void Premi(QWidget* w, Qt::MouseButton tasto) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), tasto, tasto,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

const QColor kTabAttivo(0, 192, 192);

TEST_F(Schede, TheSectorsAndRelaysTabsShowWhatTheSiteConfigured) {
    SitoCliente s = Sito();
    Dati_Cliente& m = s.MappaCliente;
    m.SettoriAbilitati.fill(0);
    m.SettoriAbilitati[0] = 0x44;  // sectors 3 and 7
    m.NomiSettori[3] = QStringLiteral("Ingresso");
    m.NomiSettori[7] = QStringLiteral("Magazzino");
    m.NumRele = 2;
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);

    W<QPushButton>("CMDSettori")->click();
    EXPECT_FALSE(W("SSPnStatoSettori")->isHidden());
    EXPECT_TRUE(W("SSPnMappe")->isHidden());
    EXPECT_TRUE(W("SSPnInfo")->isHidden());
    EXPECT_EQ(ColoreSfondo(W("CMDSettori")), kTabAttivo);
    EXPECT_NE(ColoreSfondo(W("CMDMappe")), kTabAttivo);
    struct Caso {
        int pannello;
        QPoint twip;
        int etichetta;
        const char* nome;
    };
    for (const Caso& c : {Caso{2, {60, 60}, 0, "Ingresso"}, Caso{6, {60, 540}, 1, "Magazzino"}}) {
        SCOPED_TRACE(c.nome);
        QWidget* p = W<QWidget>("SSPnSettore", c.pannello);
        EXPECT_FALSE(p->isHidden());
        EXPECT_EQ(p->pos(), QPoint(PixelDaTwip(c.twip.x()), PixelDaTwip(c.twip.y())));
        QLabel* d = W<QLabel>("LblDesc_Settore", c.etichetta);
        EXPECT_FALSE(d->isHidden());
        EXPECT_EQ(d->text(), QString::fromUtf8(c.nome));
        EXPECT_EQ(ColoreTesto(d), QColor(0, 0, 192));
    }
    EXPECT_TRUE(W<QWidget>("SSPnSettore", 0)->isHidden());
    EXPECT_TRUE(W<QWidget>("LblDesc_Settore", 2)->isHidden());

    W<QPushButton>("CMDUscite")->click();
    EXPECT_FALSE(W("SSPnUscite")->isHidden());
    EXPECT_TRUE(W("SSPnStatoSettori")->isHidden());
    EXPECT_EQ(ColoreSfondo(W("CMDUscite")), kTabAttivo);
    for (int k : {0, 1, 2}) EXPECT_FALSE(W<QWidget>("SSPnUscita", k)->isHidden()) << k;
    for (int k : {3, 32}) EXPECT_TRUE(W<QWidget>("SSPnUscita", k)->isHidden()) << k;

    W<QPushButton>("CMDMappe")->click();
    EXPECT_FALSE(W("SSPnMappe")->isHidden());
    EXPECT_TRUE(W("SSPnUscite")->isHidden());
    EXPECT_EQ(ColoreSfondo(W("CMDMappe")), kTabAttivo);
}

TEST_F(Schede, AClassicSiteShowsItsSectorRowsOnTheInfoPage) {
    SitoCliente s = Sito("1024x768", 0);
    s.MappaCliente.SettoriAbilitati.fill(0);
    s.MappaCliente.SettoriAbilitati[0] = 0x06;
    s.MappaCliente.NomiSettori[1] = QStringLiteral("Uffici");
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    W<QPushButton>("CMDSettori")->click();
    EXPECT_FALSE(W("SSPnInfo")->isHidden());
    EXPECT_TRUE(W("SSPnStatoSettori")->isHidden());
    EXPECT_TRUE(W("SSPnMappe")->isHidden());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const bool mostrata = i == 1 || i == 2;
        EXPECT_EQ(!W<QWidget>("lblsettore", i)->isHidden(), mostrata);
        EXPECT_EQ(!W<QWidget>("lblStrSettore", i)->isHidden(), mostrata);
    }
    EXPECT_EQ(W<QLabel>("lblStrSettore", 1)->text(), QStringLiteral("Uffici"));
    EXPECT_EQ(W<QLabel>("lblsettore", 1)->text(), QStringLiteral(" -- "));
}

TEST_F(Schede, TheInfoPanelOpensTheInfoWindowAndARightClickOnRedClearsTheAttention) {
    ScriviCliente(Sito());
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    StatoSistemaX& sis = form->Link().Sistema();
    QLabel* info = W<QLabel>("SSPnInfoA");
    sis.Periferica(3).stato_ATTENZIONE_STRINGA[9] = QStringLiteral("guasto");

    Premi(info, Qt::RightButton);  // not red yet: nothing
    EXPECT_EQ(sis.Periferica(3).stato_ATTENZIONE_STRINGA[9], QStringLiteral("guasto"));
    form->Link().Stato().Dlogin = OKTAR_SET;
    form->Console().Timer1_Timer();
    ASSERT_EQ(ColoreSfondo(info), QColor(192, 0, 0));
    Premi(info, Qt::RightButton);
    EXPECT_TRUE(sis.Periferica(3).stato_ATTENZIONE_STRINGA[9].isEmpty());
    form->Console().Timer1_Timer();
    EXPECT_NE(ColoreSfondo(info), QColor(192, 0, 0));

    Premi(info, Qt::LeftButton);
    bool aperta = false;
    for (QWidget* w : QApplication::topLevelWidgets()) aperta |= w->objectName() == u"Info" && w->isVisible();
    EXPECT_TRUE(aperta);
}

}  // namespace
