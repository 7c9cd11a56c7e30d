// The map chain and the refresh pass behind the real link of the main window,
// against the panel test peer: protocol X over TCP on 127.0.0.1 and the
// classic family over a pseudo-terminal.
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>

#include "mappe_collegamento_fixture.h"
#include "peer_classico.h"

namespace {

using panel_peer::Direction;
using panel_peer::LogEntry;

TEST_F(MappeCollegamento, AZoneChangeGivesOneChainAndOnePassAndThePollGoesOnAlsoOnAMapWithoutPicture) {
    SitoCliente s = SitoTcp(2);
    s.MappaCliente.Mappe[2].NomeFile.clear();
    // Zones in use: a pass reports their change, so the next reply finds nothing new.
    s.MappaCliente.NumZone = std::max<int16_t>(s.MappaCliente.NumZone, 8);
    for (int z = 3; z <= 8; ++z) s.ElencoZone[static_cast<std::size_t>(z)].Attivo = true;
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(s));
    ASSERT_TRUE(OnLine());
    ASSERT_TRUE(Cicli(2));
    ASSERT_GE(Passaggi(), 1) << "the states of the login were drawn";
    EXPECT_EQ(Visibili(), std::vector<int>{1});

    struct Caso {
        const char* cosa;
        int mappa;
        int catene;  // chains per change
    };
    const Caso casi[] = {{"map 1 shown", 1, 1}, {"a map without a picture is current", 2, 0}};
    int zona = 3;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        if (ClienteStato().NumMappaAttiva != c.mappa) {
            // As an alarm jump leaves it.
            Stato().NumMappaPrecedente = ClienteStato().NumMappaAttiva;
            ClienteStato().NumMappaAttiva = c.mappa;
            Catena().CambiaMappaVisualizzata();
        }
        for (int volta = 0; volta < 3; ++volta, ++zona) {
            ASSERT_TRUE(Cicli(1));
            const int passaggi = Passaggi();
            const int catenePrima = catene;
            peer.setZone(zona, 0x01);
            ASSERT_TRUE(Procedi([&] { return form->Link().Tabelle().stato_zone[zona] == 1; })) << zona;
            ASSERT_TRUE(Cicli(2)) << "the poll goes on after the pass";
            EXPECT_EQ(Passaggi(), passaggi + 1) << zona;
            EXPECT_EQ(catene, catenePrima + c.catene) << zona;
            EXPECT_FALSE(form->Link().Stato().AggiornamentoImmagine);
            EXPECT_EQ(ClienteStato().NumMappaAttiva, c.mappa);
        }
    }
    EXPECT_EQ(form->Link().Stato().Dlogin, OKTAR_SET);
    EXPECT_EQ(peer.violations().total(), 0);
}

TEST_F(MappeCollegamento, TheLoginStartsTheSequenceAndOffLineStopsItAndHidesItsButton) {
    SitoCliente s = SitoTcp(2);
    s.MappaCliente.TempoSeqAuto = 7;
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(s));
    EXPECT_FALSE(Catena().tmrSequenzaAutomatica->isEnabled());
    ASSERT_TRUE(OnLine());
    EXPECT_TRUE(Catena().tmrSequenzaAutomatica->isEnabled());
    EXPECT_EQ(Catena().tmrSequenzaAutomatica->interval(), 7000);
    const int mappa = ClienteStato().NumMappaAttiva;
    ASSERT_TRUE(Procedi([&] { return ClienteStato().NumMappaAttiva != mappa; }));

    // A command from the map stopped it; going off line hides the restart button too.
    Catena().SospendiSequenza();
    ASSERT_FALSE(W<QPushButton>("Cmdtmrsequenza")->isHidden());
    SSCommand(4)->click();
    EXPECT_FALSE(Catena().tmrSequenzaAutomatica->isEnabled());
    EXPECT_TRUE(W<QPushButton>("Cmdtmrsequenza")->isHidden());
    ASSERT_TRUE(Procedi([&] { return SSCommand(0)->isEnabled(); }));
    ASSERT_TRUE(OnLine());
    EXPECT_TRUE(Catena().tmrSequenzaAutomatica->isEnabled()) << "the next login starts it again";
}

TEST_F(MappeCollegamento, ClassicPassesLeaveTheProtocolXPollAloneAndTheConversationGoesOn) {
    SitoCliente s = SitoMappe(1, 0);
    Dati_Cliente& m = s.MappaCliente;
    m.CodiceConnessione = QStringLiteral("123456");
    m.SettoriAssociati = 2;
    m.PortaCOM = 1;
    panel_peer::Options o = OpzioniPeerClassico();
    o.panel.zoneStatus[4] = 0x01;
    const std::string percorso = peer.start(o);
    ASSERT_FALSE(percorso.empty()) << peer.error();
    dir.write("zub.ini", "[serial]\nCOM1=" + QByteArray::fromStdString(percorso) + "\n");
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(s));
    bool scheduleXAttivo = false;
    QObject::connect(Catena().Timer3.get(), &ZubTimer::timeout,
                     [&] { scheduleXAttivo |= form->Link().Timer().TmrScheduleX->isEnabled(); });
    ASSERT_TRUE(OnLine());

    ASSERT_TRUE(Procedi([&] { return Passaggi() >= 20; }, 60000));
    EXPECT_FALSE(scheduleXAttivo);
    EXPECT_FALSE(form->Link().Timer().TmrScheduleX->isEnabled());
    const std::size_t da = peer.logSize();
    const int passaggi = Passaggi();
    peer.setZone(5, 0x01);
    ASSERT_TRUE(
        Procedi([&] { return form->Link().Tabelle().stato_zone[5] == 1 && Passaggi() >= passaggi + 5; }));
    std::size_t frame = 0;
    for (const LogEntry& e : peer.log(da))
        if (e.direction == Direction::FromPc) ++frame;
    EXPECT_GE(frame, 10u) << "the conversation goes on";
    EXPECT_EQ(form->Link().Stato().Dlogin, OKTAR_SET);
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 1);
    EXPECT_EQ(Visibili(), std::vector<int>{1});
    EXPECT_EQ(peer.violations().total(), 0);
}

}  // namespace
