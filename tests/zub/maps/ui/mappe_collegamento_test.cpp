// The map chain and the refresh pass behind the real link of the main window,
// against the panel test peer: protocol X over TCP on 127.0.0.1 and the
// classic family over a pseudo-terminal.
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>

#include "mappe_fixture.h"
#include "panel_peer/panel_peer.h"
#include "peer_classico.h"

namespace {

using panel_peer::Direction;
using panel_peer::LogEntry;

class MappeCollegamento : public MappeFixture {
protected:
    panel_peer::PanelPeer peer;
    qint64 debito = 0;
    int catene = 0;  // runs of Timer4

    void TearDown() override {
        MappeFixture::TearDown();
        peer.stop();
    }

    SitoCliente SitoTcp(int numMappe) {
        SitoCliente s = SitoMappe(numMappe);
        const std::string porta = peer.start(panel_peer::Options{});
        EXPECT_FALSE(porta.empty()) << peer.error();
        Dati_Cliente& m = s.MappaCliente;
        m.CodiceConnessione = QStringLiteral("123456");
        m.UsoSocket = 1;
        m.IndirizzoIP = {0, 127, 0, 0, 1};
        m.Port_IP_KOVRA = std::stoi(porta);
        return s;
    }
    // Starts the window, with the link's waits shortened (manual time catches
    // up with their full length), and counts the chains.
    void AvviaCollegato(const SitoCliente& s) {
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(s));
        form->Link().ImpostaAttesa([this](int ms) {
            debito += ms;
            form->Link().AttesaTrasporto(ms / 25);
        });
        QObject::connect(Catena().Timer4.get(), &ZubTimer::timeout, [this] { ++catene; });
    }
    bool Procedi(const std::function<bool()>& fatto, int ms = 20000) {
        QElapsedTimer reale;
        reale.start();
        while (!fatto()) {
            if (reale.elapsed() > ms) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
            TempoZub::Avanza(5 + debito);
            debito = 0;
        }
        return true;
    }
    bool OnLine() {
        SSCommand(0)->click();
        return Procedi([this] {
            return form->Link().Stato().Dlogin == OKTAR_SET && form->Link().Timer().tmrConn->isEnabled();
        });
    }
    // The panel has answered n more system requests: the poll went round n cycles.
    bool Cicli(int n) {
        const std::size_t da = peer.logSize();
        return Procedi([&] {
            int sistema = 0;
            for (const LogEntry& e : peer.log(da))
                if (e.direction == Direction::ToPc && e.code == 0x80) ++sistema;
            return sistema >= n;
        });
    }
};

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
