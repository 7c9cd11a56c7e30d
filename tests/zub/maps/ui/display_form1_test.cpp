// The display pass on the main window: off line the link and user labels and
// the refresh button show the off-line state; one second after a refresh pass
// on line they show the session, and every pass starts the manager's status.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <map>

#include "mappe_collegamento_fixture.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/link/stato_sistema_x.h"

namespace {

QColor Sfondo(QWidget* w, QPalette::ColorRole ruolo) { return w->palette().color(ruolo); }
QColor Sfondo(QWidget* w) { return Sfondo(w, QPalette::Window); }
QColor Faccia() { return QApplication::palette().color(QPalette::Button); }

void Premi(QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(MappeCollegamento, TheDisplayPassShowsTheSessionOnTheWindow) {
    SitoCliente s = SitoTcp(1);
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(s));
    QLabel* connessione = W<QLabel>(QStringLiteral("lblConnessione"));
    QLabel* utente = W<QLabel>(QStringLiteral("lblUtente"));
    QPushButton* refresh = W<QPushButton>(QStringLiteral("Cmdrefresh"));
    ZubTimer* datiManager = form->findChild<ZubTimer*>(QStringLiteral("TmrDatiManager"));
    ASSERT_NE(datiManager, nullptr);

    datiManager->setEnabled(false);
    form->Console().Timer1_Timer();
    EXPECT_EQ(connessione->text(), QStringLiteral("OFF LINE"));
    EXPECT_EQ(Sfondo(connessione, QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(utente->text(), QStringLiteral(" -- "));
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_TRUE(datiManager->isEnabled());

    ASSERT_TRUE(OnLine());
    ASSERT_TRUE(Procedi([&] { return refresh->isEnabled(); })) << "no display pass after the login";
    EXPECT_EQ(utente->text(), QStringLiteral("UTENTE 1"));
    EXPECT_EQ(Sfondo(SSCommand(0), QPalette::Button), QColor(255, 0, 0));
    EXPECT_EQ(Stato().StatoLinkManager, QStringLiteral("-L1"));
}

// Off line every relay item, lamp and value of the relays page goes back to
// its neutral look, whatever the last on-line pass showed.
TEST_F(MappeCollegamento, OffLineTheRelaysPageShowsNothingOfThePanel) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoMappe(1)));
    Collegamento& link = form->Link();
    StatoSistemaX& sis = link.Sistema();
    for (int k = 1; k <= 33; ++k) link.Tabelle().stato_rele[k] = 1;
    sis.Periferica(0).stato_ATTENZIONE[0] = 1;
    sis.Periferica(0).stato_ATTENZIONE_STRINGA[0] = QStringLiteral("x");
    sis.Periferica(0).stato_COND[2][1] = 1;
    sis.stato_F_C = 0xFF;
    sis.stato_TAMPER_G = 1;
    sis.stato_GUASTO_PSTN = 1;
    sis.stato_GUASTO_GSM = 1;
    sis.stato_SEGNALE_GSM = 31;
    sis.stato_TENS_PSTN = QStringLiteral("48,7 V");
    sis.stato_CREDITO_GSM = QStringLiteral("10,50 €");
    link.Stato().Dlogin = OKTAR_SET;
    form->Console().Timer1_Timer();
    ASSERT_EQ(Sfondo(W<QLabel>("lblStatoUscita", 0)), kRosso);
    ASSERT_EQ(Sfondo(W<QLabel>("lblStatoUscita_F", 8)), kRosso);
    ASSERT_EQ(W<QProgressBar>("SegnaleGSM")->value(), 31);

    link.Stato().Dlogin = OKTAR_RST;
    form->Console().Timer1_Timer();
    // Texts that must read so; every other control of the list on button face.
    const std::map<QByteArray, const char*> testi = {{"lblAssorbimento", "--,-- A"},
                                                     {"lblTens_PSTN", "--,-- V"},
                                                     {"lblCreditoGsm", "nn,nn €"},
                                                     {"lblUtente", " -- "}};
    std::vector<QByteArray> faccia = {
        "lblStatoUscita_AC", "lblStatoUscita_BB", "lblStatoUscita_BT", "lblStatoTamper_G", "SSPnInfoA",
        "lblStatoTEL_0",     "lblStatoTEL_1",     "lblrele_1",         "lblsirene_4",      "lblStrSettore_4"};
    for (int k = 0; k <= 32; ++k) {
        faccia.push_back("lblStatoUscita_" + QByteArray::number(k));
        faccia.push_back("SSPnUscita_" + QByteArray::number(k));
    }
    for (int f = 1; f <= 8; ++f) faccia.push_back("lblStatoUscita_F_" + QByteArray::number(f));
    for (const auto& [nome, testo] : testi) {
        SCOPED_TRACE(nome.constData());
        ASSERT_NE(W<QLabel>(nome.constData()), nullptr);
        EXPECT_EQ(W<QLabel>(nome.constData())->text(), QString::fromUtf8(testo));
    }
    for (const QByteArray& nome : faccia) {
        SCOPED_TRACE(nome.constData());
        ASSERT_NE(W<QLabel>(nome.constData()), nullptr);
        EXPECT_EQ(Sfondo(W<QLabel>(nome.constData())), Faccia());
    }
    EXPECT_EQ(W<QProgressBar>("SegnaleGSM")->value(), 0);
    EXPECT_EQ(W<QLabel>("lblConnessione")->text(), QStringLiteral("OFF LINE"));
    EXPECT_EQ(Sfondo(W<QLabel>("lblConnessione")), QColor(0, 255, 0));
}

// The operator picks an item by its box or its label, and the PSTN and GSM
// buttons swap the box below them.
TEST_F(MappeCollegamento, TheOperatorPicksAnItemAndTheLineBoxes) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoMappe(1)));
    StatoSistemaX& sis = form->Link().Sistema();
    sis.Periferica(2).stato_ATTENZIONE_STRINGA[4] = QStringLiteral("10:00:01 - guasto");
    sis.Periferica(2).stato_ASSORBIMENTO[4] = 0xFFFF;
    QLabel* blocco = W<QLabel>("SSPnStatoSistemi");
    QLabel* messaggio = W<QLabel>("lblVisualizzaMess");
    messaggio->setText(QStringLiteral("prima"));

    Premi(W<QLabel>("SSPnUscita", 3));
    EXPECT_EQ(blocco->text(), Msg(185) + QStringLiteral(" 3"));
    EXPECT_EQ(messaggio->text(), QStringLiteral("prima")) << "no attention text: the line stays";
    Premi(W<QLabel>("lblStatoUscita", 4));
    EXPECT_EQ(Stato().UscitaSelezionata, 4);
    EXPECT_EQ(messaggio->text(), Msg(193) + QStringLiteral(" 10:00:01 - guasto"));
    EXPECT_FALSE(W<QLabel>("ImgInfo")->isHidden());
    EXPECT_TRUE(W<QLabel>("lblAssorbimento")->text().endsWith(QStringLiteral("001 A")));
    EXPECT_TRUE(W<QLabel>("lblAssorbimento")->text().startsWith(u'-'));

    struct Passo {
        const char* premuto;
        bool pstn, gsm, corrente;
    };
    const Passo passi[] = {{"lblStatoTEL_0", true, false, false},
                           {"SSPnTEL_0", false, false, true},
                           {"SSPnTEL_1", false, true, false},
                           {"lblStatoTEL_0", true, false, false},
                           {"lblStatoTEL_0", false, false, true}};
    QLabel* pstn = W<QLabel>("SSPnPSTN");
    QLabel* gsm = W<QLabel>("SSPnGSM");
    QLabel* corrente = W<QLabel>("SSPnUscita_ASS_6");
    EXPECT_EQ(pstn->geometry(), gsm->geometry());
    EXPECT_EQ(pstn->geometry(), corrente->geometry());
    EXPECT_TRUE(pstn->isHidden() && gsm->isHidden() && !corrente->isHidden());
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.premuto);
        Premi(W<QLabel>(p.premuto));
        EXPECT_EQ(!pstn->isHidden(), p.pstn);
        EXPECT_EQ(!gsm->isHidden(), p.gsm);
        EXPECT_EQ(!corrente->isHidden(), p.corrente);
    }
}

// A protocol X login returns the block to the panel; the pass keeps the
// refresh button on after a lock and the configuration button off.
TEST_F(MappeCollegamento, ALoginReturnsTheBlockToThePanel) {
    SitoCliente s = SitoTcp(1);
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(s));
    Premi(W<QLabel>("SSPnUscita", 7));
    ASSERT_EQ(Stato().UscitaSelezionata, 7);
    ASSERT_TRUE(OnLine());
    EXPECT_EQ(Stato().UscitaSelezionata, 0);
    QLabel* blocco = W<QLabel>("SSPnStatoSistemi");
    ASSERT_TRUE(Procedi([&] { return blocco->text() == Msg(184); }));
    QPushButton* refresh = W<QPushButton>("Cmdrefresh");
    refresh->setEnabled(false);
    SSCommand(1)->setEnabled(true);
    form->Console().Timer1_Timer();
    EXPECT_TRUE(refresh->isEnabled());
    EXPECT_FALSE(SSCommand(1)->isEnabled());
}

}  // namespace
