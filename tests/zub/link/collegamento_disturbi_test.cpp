// The link against a hostile panel: what carries no sign of the session never
// keeps it alive, odd bursts never end it, late replies never bring it back,
// and a flood never grows the program's memory.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "banco_collegamento.h"
#include "panel_peer/x_codes.h"
#include "zub/link/trasporto_link.h"

using namespace banco;
using panel_peer::Fault;
using panel_peer::FaultMode;

namespace {

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// The memory the program holds, in MB: resident memory from /proc/self/status. Under the
// address sanitizer freed blocks wait in its quarantine and stay resident, so there the
// live heap counts instead.
double MemoriaResidenteMB() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith("VmRSS:")) return riga.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return -1;
#endif
}

// Off line, and nothing of the session left running.
::testing::AssertionResult NienteInCorso(Banco& b) {
    const StatoLink& s = b.stato();
    const TimerLink& t = b.timer();
    const std::pair<const char*, bool> controlli[] = {
        {"Dlogin", s.Dlogin == OKTAR_SET},
        {"AttesaLOGIN", s.AttesaLOGIN},
        {"AttesaSYSVERSION", s.AttesaSYSVERSION},
        {"tmrConn", t.tmrConn->isEnabled()},
        {"TmrScheduleX", t.TmrScheduleX->isEnabled()},
        {"TmrSendINFO", t.TmrSendINFO->isEnabled()},
        {"TmrLogin", t.TmrLogin->isEnabled()},
        {"link open", b.link->Trasporto().Aperto()},
    };
    for (const auto& [nome, acceso] : controlli)
        if (acceso) return ::testing::AssertionFailure() << nome << " still on";
    return ::testing::AssertionSuccess();
}

struct Guasto {
    const char* nome;
    bool pty;
    std::function<void(Banco&)> accendi;
    std::function<void(Banco&)> spegni;
};

// A noise byte every millisecond on TCP, every 20 on the slower pty, for at most 30 s.
Fault Rumore(bool pty) { return Fault::noiseStream(pty ? 20 : 1, pty ? 1500 : 30000); }

}  // namespace

TEST(CollegamentoDisturbi, WhatCarriesNoSignOfTheSessionEndsItOnTheWatchdogsSchedule) {
    const auto rumore = [](bool pty) {
        return [pty](Banco& b) {
            ASSERT_TRUE(b.peer.inject(Fault::silent()));
            ASSERT_TRUE(b.peer.inject(Rumore(pty)));
        };
    };
    // An empty reply among noise is no empty reply, so the login waits for quiet.
    const auto finisciRumore = [](Banco& b) {
        ASSERT_TRUE(b.peer.inject(Fault::silent(FaultMode::Off)));
        ASSERT_TRUE(b.peer.inject(Fault::noiseStream(1, 0)));
    };
    const Guasto casi[] = {
        {"noise only, TCP", false, rumore(false), finisciRumore},
        {"noise only, pty", true, rumore(true), finisciRumore},
        {"replies of another session", false,
         [](Banco& b) { ASSERT_TRUE(b.peer.inject(Fault::wrongSession(FaultMode::On))); },
         [](Banco& b) { ASSERT_TRUE(b.peer.inject(Fault::wrongSession(FaultMode::Off))); }},
        {"replies larger than the message", false,
         [](Banco& b) {
             Fault f = Fault::oversize();
             f.mode = FaultMode::On;
             ASSERT_TRUE(b.peer.inject(f));
         },
         [](Banco& b) {
             Fault f = Fault::oversize();
             f.mode = FaultMode::Off;
             ASSERT_TRUE(b.peer.inject(f));
         }},
        {"a dropped connection", false, [](Banco& b) { ASSERT_TRUE(b.peer.inject(Fault::dropConnection())); },
         [](Banco&) {}},
    };
    for (const Guasto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.impostazioni.RiconnessioneAutomatica = 1;
        ASSERT_TRUE(c.pty ? b.AvviaPty() : b.AvviaTcp());
        ASSERT_TRUE(b.OnLine());
        ASSERT_TRUE(b.Cicli(1));
        c.accendi(b);
        // A reply already on its way when the fault came is let through first.
        b.Trascorri(1000);
        const std::size_t da = b.peer.logSize();

        // The count runs down without a reload: the early restart at 18, the loss at 0.
        int precedente = b.stato().ContatoreConnessione;
        bool ricaricato = false;
        const auto conta = [&] {
            ricaricato = ricaricato || b.stato().ContatoreConnessione > precedente;
            precedente = b.stato().ContatoreConnessione;
        };
        ASSERT_TRUE(b.Procedi(
            [&] {
                conta();
                return b.stato().ScheduleXRiattivato;
            },
            40000, 200));
        EXPECT_LE(b.stato().ContatoreConnessione, 18);
        EXPECT_EQ(b.stato().Dlogin, OKTAR_SET) << "the restart comes before the loss";
        ASSERT_TRUE(b.Procedi(
            [&] {
                if (b.stato().Dlogin == OKTAR_RST) return true;
                conta();
                return false;
            },
            40000, 200));
        EXPECT_FALSE(ricaricato);
        EXPECT_TRUE(b.vista.righe.contains(QStringLiteral("M39")));
        if (std::string(c.nome) != "a dropped connection") {
            EXPECT_GE(b.Inviati(da).size(), 10u) << "the poll went on while the panel gave no sign";
        }
        b.Trascorri(10000, 200);
        ASSERT_TRUE(NienteInCorso(b));
        EXPECT_TRUE(b.timer().TmrRiconnessione->isEnabled());

        // The panel is itself again: the reconnection logs in.
        c.spegni(b);
        ASSERT_TRUE(b.Procedi([&] { return b.stato().Dlogin == OKTAR_SET; }, 62000, 500));
        ASSERT_TRUE(b.Cicli(1));
        ASSERT_TRUE(b.peer.inject(Fault::noiseStream(1, 0)));
    }
}

TEST(CollegamentoDisturbi, OddBurstsAreDroppedAndTheSessionGoesOn) {
    const Guasto casi[] = {
        {"noise between the replies, TCP",
         false,
         [](Banco& b) { ASSERT_TRUE(b.peer.inject(Rumore(false))); },
         {}},
        {"noise between the replies, pty",
         true,
         [](Banco& b) { ASSERT_TRUE(b.peer.inject(Rumore(true))); },
         {}},
        {"one reply larger than the message",
         false,
         [](Banco& b) { ASSERT_TRUE(b.peer.inject(Fault::oversize())); },
         {}},
        {"a frame of an unknown code in every burst",
         false,
         [](Banco& b) {
             Fault f = Fault::unknownCodeFrame();
             f.mode = FaultMode::On;
             ASSERT_TRUE(b.peer.inject(f));
         },
         {}},
        {"empty replies as two end frames",
         false,
         [](Banco& b) {
             Fault f = Fault::endOnlyBurst();
             f.mode = FaultMode::On;
             ASSERT_TRUE(b.peer.inject(f));
             // The bypass is answered by an empty reply; the zone state confirms it.
             b.link->RichiediComando(TP_CMD_ESCLS, 2, 0, Collegamento::kAttesaEsclusioneUscita);
         },
         {}},
    };
    for (const Guasto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        ASSERT_TRUE(c.pty ? b.AvviaPty() : b.AvviaTcp());
        ASSERT_TRUE(b.OnLine());
        ASSERT_TRUE(b.Cicli(1));
        c.accendi(b);
        b.peer.setZone(4, 0x01);
        // Longer than the watchdog's time: only the replies keep the session.
        const qint64 fine = TempoZub::AdessoMs() + 40000;
        while (TempoZub::AdessoMs() < fine) ASSERT_TRUE(b.Cicli(1));
        EXPECT_EQ(b.stato().Dlogin, OKTAR_SET);
        EXPECT_FALSE(b.vista.righe.contains(QStringLiteral("M39")));
        EXPECT_EQ(b.link->Tabelle().stato_zone[4], 1);
        if (std::string(c.nome) == "empty replies as two end frames") {
            EXPECT_EQ(b.link->Tabelle().stato_esclus_zone[3], 1);
        }
        ASSERT_TRUE(b.peer.inject(Fault::noiseStream(1, 0)));
        EXPECT_EQ(b.peer.violations().total(), 0);
    }
}

TEST(CollegamentoDisturbi, AReplyThatComesAfterTheSessionEndedBringsNothingBack) {
    struct Caso {
        const char* nome;
        std::uint8_t richiesta;  // the request whose reply is late
        bool premiOffLine;       // OFF LINE once the request is out; else a time-out ends the session
        bool perdita;            // the end is a link loss: the alarm and the reconnection follow it
    };
    const Caso casi[] = {
        {"login reply after the login time-out", panel_peer::xcode::kLogin, false, false},
        {"login reply after OFF LINE", panel_peer::xcode::kLogin, true, false},
        {"version reply after OFF LINE", panel_peer::xcode::kSysVersion, true, false},
        {"version reply after the watchdog", panel_peer::xcode::kSysVersion, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        ImpostazioniLink& m = b.impostazioni;
        m.AllarmeAudioDisconnessione = 1;
        m.RiconnessioneAutomatica = 1;
        panel_peer::Options o;
        o.panel.logoutMode = panel_peer::LogoutMode::Silent;  // the LOGOUT is lost as well
        ASSERT_TRUE(b.AvviaTcp({}, o));
        // Real milliseconds: longer than the manual time the session takes to end.
        ASSERT_TRUE(b.peer.inject(Fault::lateReply(c.richiesta, c.premiOffLine ? 1000 : 6000)));
        b.link->SSCommand_Click(0);
        ASSERT_TRUE(b.Procedi(
            [&] {
                for (const Bytes& f : b.Inviati())
                    if (f[3] == c.richiesta) return true;
                return false;
            },
            20000));
        if (c.premiOffLine) b.link->SSCommand_Click(4);
        ASSERT_TRUE(
            b.Procedi([&] { return b.stato().Dlogin == OKTAR_RST && b.stato().Premuto_OFFLINE; }, 60000));
        const int risposta = c.richiesta == panel_peer::xcode::kLogin ? 0x67 : 0x8B;
        const auto arrivata = [&] {
            for (const LogEntry& e : b.peer.log())
                if (e.direction == Direction::ToPc && e.code == risposta) return true;
            return false;
        };
        ASSERT_FALSE(arrivata()) << "the reply came before the session ended";
        // Link time stands still while the late reply arrives and is read, so the link is still open.
        for (int i = 0; i < 1000 && !arrivata(); ++i) Eventi(10);
        ASSERT_TRUE(arrivata());
        Eventi(300);
        const std::size_t da = b.peer.logSize();

        b.Trascorri(45000, 200);
        EXPECT_TRUE(NienteInCorso(b));
        EXPECT_TRUE(b.vista.ssCommand[0]);
        EXPECT_EQ(b.timer().TmrRiconnessione->isEnabled(), c.perdita);
        EXPECT_EQ(b.console().TmrRipSBlasterAbilitato(), c.perdita);
        // The logout may still take its steps; nothing of a session is asked for.
        if (!c.perdita) {
            for (int codice : b.CodiciInviati(da))
                EXPECT_TRUE(codice == panel_peer::xcode::kInfo || codice == panel_peer::xcode::kLogout)
                    << codice;
        }
    }
}

// Over the pty the flood is slower, but discarding it on a live line must not
// pass for a hang-up and close the port.
TEST(CollegamentoDisturbi, AFloodIsDiscardedAsItArrivesAndTheLinkRecovers) {
    for (const bool pty : {false, true}) {
        SCOPED_TRACE(pty ? "pty" : "TCP");
        Banco b(/*tempoReale=*/true);
        ASSERT_TRUE(pty ? b.AvviaPty() : b.AvviaTcp());
        ASSERT_TRUE(b.OnLine());
        ASSERT_TRUE(b.Cicli(1));
        const double prima = MemoriaResidenteMB();
        ASSERT_GT(prima, 0);
        double massima = prima;
        // At most 1 GB in at most 3 s, as fast as the link takes it.
        ASSERT_TRUE(b.peer.inject(Fault::flood(1 << 30, 3000)));
        ASSERT_TRUE(b.Procedi(
            [&] {
                massima = std::max(massima, MemoriaResidenteMB());
                return !b.peer.state().noiseRunning;
            },
            10000));
        // Beyond what one read keeps; the slower pty carries less under load.
        EXPECT_GT(b.peer.state().noiseBytes, (pty ? 1u : 10u) * TrasportoLink::kLimiteLettura);
        EXPECT_LT(massima - prima, 32.0)
            << "resident memory grew from " << prima << " MB to " << massima << " MB";
        ASSERT_TRUE(b.Cicli(1));
        EXPECT_EQ(b.stato().Dlogin, OKTAR_SET);
        EXPECT_TRUE(b.link->Trasporto().Aperto());
        std::printf("flood: %llu bytes, resident memory %.1f MB before, %.1f MB at most\n",
                    static_cast<unsigned long long>(b.peer.state().noiseBytes), prima, massima);
    }
}
