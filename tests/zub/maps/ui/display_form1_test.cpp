// The display pass on the main window: off line the link and user labels and
// the refresh button show the off-line state; one second after a refresh pass
// on line they show the session, and every pass starts the manager's status.
#include <QLabel>
#include <QPushButton>

#include "mappe_collegamento_fixture.h"
#include "zub/console/servizi_console_minimi.h"

namespace {

QColor Sfondo(QWidget* w, QPalette::ColorRole ruolo) { return w->palette().color(ruolo); }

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

}  // namespace
