// The left column's tabs on the real window: the sectors tab places the
// configured sectors' panels (or shows the classic rows), the relays tab the
// relay units in use, and the info panel answers its two buttons.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "common/prompt.h"
#include "form1_fixture.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/ui/apri_cartella.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/stato_sistema_x.h"
#include "zub/maps/catena_mappe.h"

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

TEST_F(Schede, TheRefreshButtonRedrawsTheShownMapFromAClearedPicture) {
    ScriviCliente(Sito());
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    ZubTimer* timer3 = form->ServiziMappe().Catena().Timer3.get();
    timer3->setEnabled(false);
    form->Link().Stato().AttivaClearScreen = false;
    QPushButton* refresh = W<QPushButton>("Cmdrefresh");
    refresh->setEnabled(true);
    refresh->click();
    EXPECT_TRUE(form->Link().Stato().AttivaClearScreen);
    EXPECT_TRUE(timer3->isEnabled());
    EXPECT_EQ(timer3->interval(), 1);
}

TEST_F(Schede, TheRightButtonOnThreeToolButtonsShowsTheirFolder) {
    ScriviCliente(Sito());
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    QStringList aperte;
    ApriCartellaTest::Sostituisci([&](const QString& c) { aperte << c; });
    const QString cliente = CartellaCliente(QString::fromLatin1(kCliente));
    struct Caso {
        int pulsante;
        const char* cartella;  // nullptr: nothing opens
    };
    for (const Caso& c :
         {Caso{3, "/Report"}, Caso{5, "/Avi"}, Caso{6, "/Report"}, Caso{4, nullptr}, Caso{0, nullptr}}) {
        SCOPED_TRACE(c.pulsante);
        aperte.clear();
        Premi(SSCommand(c.pulsante), Qt::RightButton);
        EXPECT_EQ(aperte, c.cartella ? QStringList{cliente + QLatin1String(c.cartella)} : QStringList{});
    }
    aperte.clear();
    Premi(SSCommand(3), Qt::LeftButton);
    EXPECT_TRUE(aperte.isEmpty());
    ApriCartellaTest::Sostituisci(nullptr);
}

// The editors' windows towards the configuration panel: the other buttons
// off while one is open, Cancel keeps it, No after an earlier Yes keeps the
// changes to be saved, and the panel's close puts the maps back.
TEST_F(Schede, TheConfigurationPanelAndItsEditors) {
    SitoCliente s = Sito("1024x768", 1, 3);
    for (int i = 1; i <= 3; ++i) s.MappaCliente.Mappe[i].NomeFile = QStringLiteral("m%1.bmp").arg(i);
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    const auto editore = [](const char* nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(nome) && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    };
    SSCommand(1)->click();
    ASSERT_FALSE(W("SSPnConfig")->isHidden());

    SSCmdConfig(1)->click();
    QWidget* form2b = editore("Form2b");
    ASSERT_NE(form2b, nullptr);
    EXPECT_TRUE(form->ServiziMappe().Stato().ModalitaPosizionamento);
    EXPECT_TRUE(SSCmdConfig(1)->isEnabled());
    for (int i : {0, 2, 3, 13}) EXPECT_FALSE(SSCmdConfig(i)->isEnabled()) << i;
    SSCmdConfig(1)->click();
    EXPECT_EQ(editore("Form2b"), form2b) << "shown again, not loaded twice";

    RisposteTest::Accoda(QMessageBox::Cancel);
    form2b->close();
    EXPECT_EQ(editore("Form2b"), form2b);
    RisposteTest::Accoda(QMessageBox::Yes);
    form2b->close();
    QApplication::processEvents();
    EXPECT_EQ(editore("Form2b"), nullptr);
    for (int i : {0, 1, 2, 3, 13}) EXPECT_TRUE(SSCmdConfig(i)->isEnabled()) << i;
    EXPECT_TRUE(form->ConfigurazioneModificata);

    SSCmdConfig(2)->click();
    ASSERT_NE(editore("Form2"), nullptr);
    RisposteTest::Accoda(QMessageBox::No);
    editore("Form2")->close();
    QApplication::processEvents();
    EXPECT_TRUE(form->ConfigurazioneModificata) << "No keeps what an earlier Yes stored";
    EXPECT_FALSE(form->ServiziMappe().Stato().ModalitaPosizionamento);
    EXPECT_TRUE(SSCommand(1)->isEnabled());

    SSCmdConfig(13)->click();
    EXPECT_TRUE(W("SSPnConfig")->isHidden());
    EXPECT_FALSE(W("SSPnMappe")->isHidden());
    EXPECT_TRUE(SSCommand(2)->isEnabled());
    EXPECT_FALSE(cmdMappa(0)->isHidden());
    EXPECT_EQ(ColoreTesto(cmdMappa(0)), QColor(0, 128, 128)) << "the shown map's button too";
    EXPECT_EQ(ColoreTesto(cmdMappa(2)), QColor(0, 128, 128));
}

TEST_F(Schede, ClosingThePanelWithoutAChangeReturnsToMapOne) {
    SitoCliente s = Sito("1024x768", 1, 2);
    for (int i = 1; i <= 2; ++i) s.MappaCliente.Mappe[i].NomeFile = QStringLiteral("m%1.bmp").arg(i);
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    SSCommand(1)->click();
    ClienteStato().NumMappaAttiva = 2;
    SSCmdConfig(13)->click();
    EXPECT_FALSE(SSCommand(2)->isEnabled());
    EXPECT_TRUE(SSCommand(0)->isEnabled());
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 1);
    EXPECT_EQ(ColoreTesto(cmdMappa(0)), QColor(255, 0, 0));
    EXPECT_EQ(ColoreTesto(cmdMappa(1)), QColor(0, 128, 128));
}

}  // namespace
