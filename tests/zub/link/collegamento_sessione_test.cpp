// How a protocol X session ends: the panel's login refusals and time-out, the
// panel ending the session, a logout the panel does not answer, and a connect
// that fails or a name that does not resolve.
#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>

#include "banco_collegamento.h"
#include "panel_peer/free_port.h"
#include "zub/frame/nome_file_log.h"

using namespace banco;
using panel_peer::Fault;

namespace {

bool FuoriLinea(Banco& b) { return b.stato().Dlogin == OKTAR_RST && b.stato().Premuto_OFFLINE; }

QByteArray LogDiOggi(Banco& b) {
    return b.cartella.read(QStringLiteral("CLIENTE/C123456/Report/") + Nome_File_Log(QDate::currentDate()));
}

}  // namespace

TEST(CollegamentoSessione, LoginRefusalsAndTheLoginTimeOutGoOffLineWithTheirMessage) {
    struct Caso {
        int esito;
        QString riga;      // the message line once off line
        QString riquadro;  // a box, when one is shown
        int dopoMs;        // when it happens, counted from the login request
    };
    const Caso casi[] = {
        {3, ConSpazi(159), {}, 0},
        {4, ConSpazi(235), {}, 0},
        {-1, QStringLiteral(" "), QStringLiteral("M268"), 15000},  // the login gets no answer
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.esito);
        Banco b;
        ASSERT_TRUE(b.AvviaTcp());
        if (c.esito >= 0) {
            ASSERT_TRUE(b.peer.inject(Fault::loginResult(c.esito, 0)));
        }
        b.link->SSCommand_Click(0);
        ASSERT_TRUE(b.Procedi([&] { return b.stato().LoginInviato; }, 5000));
        if (c.esito < 0) {
            ASSERT_TRUE(b.peer.inject(Fault::silent()));
        }
        const qint64 login = TempoZub::AdessoMs();
        ASSERT_TRUE(b.Procedi([&] { return FuoriLinea(b); }, 20000, 100));
        EXPECT_GE(TempoZub::AdessoMs() - login, c.dopoMs);
        EXPECT_LE(TempoZub::AdessoMs() - login, c.dopoMs + 2000);
        EXPECT_EQ(b.vista.riga, c.riga);
        EXPECT_EQ(b.vista.riquadri.value(0), c.riquadro);
        EXPECT_FALSE(b.timer().TmrLogin->isEnabled());
        if (c.esito == 4) {
            EXPECT_FALSE(b.vista.imgAttesa);
        }
        // TmrLogout closes the link and gives ON LINE back.
        ASSERT_TRUE(b.Procedi([&] { return b.vista.ssCommand[0]; }, 9000, 100));
        EXPECT_EQ(b.link->Tcp1().state(), SocketControl::kStateClosed);
    }
}

TEST(CollegamentoSessione, ThePanelEndingTheSessionTakesTheProgramFullyOffLine) {
    Banco b;
    ASSERT_TRUE(b.AvviaTcp());
    ASSERT_TRUE(b.OnLine());
    ASSERT_TRUE(b.Cicli(1));
    // The end comes in a read of its own: a read stops at the first end of burst,
    // so an end written behind a reply would never be seen.
    ASSERT_TRUE(b.peer.inject(Fault::silent()));
    ASSERT_TRUE(b.Procedi(
        [&] {
            const auto log = b.peer.log();
            return !log.empty() && log.back().direction == Direction::FromPc;
        },
        5000, 1));
    const std::size_t da = b.peer.logSize();
    ASSERT_TRUE(b.peer.inject(Fault::panelEndsSession()));
    ASSERT_TRUE(b.Procedi([&] { return b.stato().Dlogin == OKTAR_RST; }, 5000));
    EXPECT_FALSE(b.timer().tmrConn->isEnabled());
    EXPECT_FALSE(b.timer().TmrLogout->isEnabled());
    EXPECT_FALSE(b.stato().AttesaLOGOUT);
    EXPECT_TRUE(b.vista.ssCommand[0]);
    EXPECT_FALSE(b.vista.ssCommand[4]);
    EXPECT_FALSE(b.vista.console);
    b.Trascorri(10000, 200);
    EXPECT_EQ(b.link->Tcp1().state(), SocketControl::kStateClosed);
    for (int codice : b.CodiciInviati(da)) EXPECT_NE(codice, 0x52) << "no logout on a closed link";
    EXPECT_TRUE(LogDiOggi(b).contains("FINE connessione : "));

    // ON LINE works again at once.
    ASSERT_TRUE(b.peer.inject(Fault::silent(panel_peer::FaultMode::Off)));
    ASSERT_TRUE(b.OnLine());
}

TEST(CollegamentoSessione, LogoutEndsAtThePanelsAnswerOrAfter8sOfSilence) {
    {
        SCOPED_TRACE("the panel answers the logout with login result 1");
        Banco b;
        panel_peer::Options o;
        o.panel.logoutMode = panel_peer::LogoutMode::Login1;
        ASSERT_TRUE(b.AvviaTcp({}, o));
        ASSERT_TRUE(b.OnLine());
        const std::size_t da = b.peer.logSize();
        b.link->SSCommand_Click(4);
        ASSERT_TRUE(b.Procedi([&] { return b.vista.ssCommand[0]; }, 3000));
        EXPECT_EQ(b.CodiciInviati(da), std::vector<int>{0x52});
        EXPECT_FALSE(b.stato().AttesaLOGOUT);
        EXPECT_FALSE(b.timer().TmrLogout->isEnabled());
    }
    {
        SCOPED_TRACE("a silent panel");
        Banco b;
        ASSERT_TRUE(b.AvviaTcp());
        ASSERT_TRUE(b.OnLine());
        ASSERT_TRUE(b.peer.inject(Fault::silent()));
        const qint64 fuori = TempoZub::AdessoMs();
        b.link->SSCommand_Click(4);
        EXPECT_TRUE(b.stato().AttesaLOGOUT);
        ASSERT_TRUE(b.Procedi([&] { return !b.stato().AttesaLOGOUT; }, 10000, 100));
        EXPECT_GE(TempoZub::AdessoMs() - fuori, 8000);
        EXPECT_LE(TempoZub::AdessoMs() - fuori, 8500);
        EXPECT_TRUE(b.vista.ssCommand[0]);
        EXPECT_EQ(b.vista.riga, QStringLiteral(" "));
        EXPECT_EQ(b.link->Tcp1().state(), SocketControl::kStateClosed);
    }
}

TEST(CollegamentoSessione, ARefusedOrTimedOutConnectShows178AndRetriesWithAutomaticReconnection) {
    for (const bool blackhole : {false, true}) {
        SCOPED_TRACE(blackhole ? "blackhole" : "refused");
        Banco b;
        b.cartella.write(QStringLiteral("zub.ini"), "[tcp]\nConnectTimeoutMs=300\n");
        b.impostazioni.RiconnessioneAutomatica = 1;
        ASSERT_TRUE(b.AvviaTcp());
        const int porta = b.impostazioni.Port_IP_KOVRA;
        if (blackhole) {
            ASSERT_TRUE(b.peer.inject(Fault::blackhole(true)));
        } else {
            b.impostazioni.Port_IP_KOVRA = panel_peer::FreeLoopbackPort();
        }
        b.link->SSCommand_Click(0);
        EXPECT_EQ(b.vista.riga, Msg(178));
        EXPECT_TRUE(b.vista.riquadri.isEmpty());
        EXPECT_TRUE(FuoriLinea(b));
        EXPECT_EQ(b.stato().StatoSocket, 0);
        EXPECT_FALSE(b.timer().tmrCMD->isEnabled() && b.stato().AttesaLOGIN);
        ASSERT_TRUE(b.timer().TmrRiconnessione->isEnabled());

        // The panel is back: the next attempt, 60 s later, logs in.
        if (blackhole) {
            ASSERT_TRUE(b.peer.inject(Fault::blackhole(false)));
        } else {
            b.impostazioni.Port_IP_KOVRA = porta;
        }
        const qint64 inizio = TempoZub::AdessoMs();
        ASSERT_TRUE(b.Procedi([&] { return b.stato().Dlogin == OKTAR_SET; }, 65000, 500));
        EXPECT_GE(TempoZub::AdessoMs() - inizio, 59000);
    }
}

TEST(CollegamentoSessione, ARefusedConnectWithoutAutomaticReconnectionShows178AndStaysOffLine) {
    Banco b;
    ASSERT_TRUE(b.AvviaTcp());
    b.impostazioni.Port_IP_KOVRA = panel_peer::FreeLoopbackPort();
    b.link->SSCommand_Click(0);
    EXPECT_EQ(b.vista.riga, Msg(178));
    EXPECT_TRUE(b.vista.riquadri.isEmpty());
    EXPECT_TRUE(FuoriLinea(b));
    EXPECT_FALSE(b.stato().AttesaLOGIN);
    EXPECT_FALSE(b.timer().TmrSendINFO->isEnabled());
    EXPECT_FALSE(b.timer().TmrRiconnessione->isEnabled());
    ASSERT_TRUE(b.Procedi([&] { return b.vista.ssCommand[0]; }, 9000, 100));
    b.Trascorri(65000, 1000);
    EXPECT_EQ(b.peer.state().connections, 0);
}

TEST(CollegamentoSessione, ANameThatDoesNotResolveShows234AndGoesOffLine) {
    Banco b;
    ASSERT_TRUE(b.AvviaTcp(QStringLiteral("kovra..invalid")));
    b.link->SSCommand_Click(0);
    EXPECT_EQ(b.vista.riquadri, QStringList{QStringLiteral("M234")});
    EXPECT_EQ(b.vista.titoli, QStringList{QStringLiteral("Info")});
    EXPECT_TRUE(FuoriLinea(b));
    EXPECT_FALSE(b.stato().AttesaLOGIN);
    EXPECT_EQ(b.peer.state().connections, 0);
    const QByteArray log = LogDiOggi(b);
    EXPECT_TRUE(log.startsWith("Inizio connessione : "));
    EXPECT_TRUE(log.contains("\r\nFINE connessione : "));
}

TEST(CollegamentoSessione, OnLineEndsALogoutLeftRunningSoItNeitherClosesNorLogsOutTheNewLink) {
    Banco b;
    ASSERT_TRUE(b.AvviaTcp());
    ASSERT_TRUE(b.OnLine());
    ASSERT_TRUE(b.peer.inject(Fault::silent()));
    // Going off line leaves the logout request waiting in the mailbox and TmrLogout running.
    b.link->PremutoTastoOFFLine();
    ASSERT_EQ(b.link->Casella().comandoTP, TP_CMD_LOGOUT);
    ASSERT_TRUE(b.timer().TmrLogout->isEnabled());
    b.link->Timer().tmrCMD->setEnabled(false);
    ASSERT_TRUE(b.peer.inject(Fault::silent(panel_peer::FaultMode::Off)));

    const std::size_t da = b.peer.logSize();
    ASSERT_TRUE(b.OnLine());
    EXPECT_FALSE(b.timer().TmrLogout->isEnabled());
    EXPECT_FALSE(b.stato().AttesaLOGOUT);
    b.Trascorri(10000, 200);
    EXPECT_EQ(b.stato().Dlogin, OKTAR_SET);
    EXPECT_EQ(b.link->Tcp1().state(), SocketControl::kStateConnected);
    for (int codice : b.CodiciInviati(da)) EXPECT_NE(codice, 0x52);
}

TEST(CollegamentoSessione, IncompleteSocketBurstsAreDroppedAndRaiseTheWaitingTime) {
    // Real time: the peer's pause inside a reply is real time too.
    Banco b(/*tempoReale=*/true);
    ASSERT_TRUE(b.AvviaTcp());
    ASSERT_TRUE(b.OnLine());
    EXPECT_EQ(b.stato().OverTimeError, 0);
    // Every reply now comes in two parts, the second after the read has settled.
    panel_peer::Fault f = Fault::splitBurst(80);
    f.mode = panel_peer::FaultMode::On;
    ASSERT_TRUE(b.peer.inject(f));
    ASSERT_TRUE(b.Procedi([&] { return b.stato().OverTimeError >= 20; }, 10000));
    EXPECT_EQ(b.stato().OverTimeError, 20);
    EXPECT_EQ(b.stato().Dlogin, OKTAR_SET);

    f.mode = panel_peer::FaultMode::Off;
    ASSERT_TRUE(b.peer.inject(f));
    ASSERT_TRUE(b.Cicli(1));
    EXPECT_GE(b.stato().OverTimeError, 20) << "it only grows during a connection";
}

TEST(CollegamentoSessione, OnLineWithoutAPictureForMap1OnlyShows257) {
    Banco b;
    ASSERT_TRUE(b.AvviaTcp());
    b.impostazioni.ImmagineMappa1 = false;
    b.console().ContatoreEmailAvi = 2;
    b.stato().EseguitoComandoManuale = true;
    b.link->SSCommand_Click(0);
    EXPECT_EQ(b.vista.riquadri, QStringList{QStringLiteral("M257")});
    EXPECT_EQ(b.console().ContatoreEmailAvi, 5);
    EXPECT_FALSE(b.stato().EseguitoComandoManuale);
    EXPECT_TRUE(b.vista.ssCommand[0]);
    EXPECT_FALSE(b.timer().tmrCMD->isEnabled());
    b.Trascorri(1000);
    EXPECT_EQ(b.peer.state().connections, 0);
    EXPECT_TRUE(LogDiOggi(b).isEmpty());
}

TEST(CollegamentoSessione, OffLineWhileAReplyIsOnItsWayStillLogsOutInFull) {
    Banco b;
    panel_peer::Options o;
    o.timing.responseDelayMs = 30;
    ASSERT_TRUE(b.AvviaTcp({}, o));
    ASSERT_TRUE(b.OnLine());
    // A status request has just gone out; its reply comes before the logout request is written.
    ASSERT_TRUE(b.Procedi(
        [&] {
            const auto log = b.peer.log();
            return !log.empty() && log.back().direction == Direction::FromPc && log.back().code == 0x2D;
        },
        20000));
    const std::size_t da = b.peer.logSize();
    b.link->SSCommand_Click(4);
    Eventi(150);
    ASSERT_TRUE(b.Procedi([&] { return !b.stato().AttesaLOGOUT; }, 8000));
    EXPECT_FALSE(b.timer().TmrLogout->isEnabled());
    EXPECT_TRUE(b.vista.ssCommand[0]);
    std::vector<int> codici = b.CodiciInviati(da);
    EXPECT_EQ(codici, (std::vector<int>{0x52, 0x61, 0x61, 0x61, 0x61, 0x61}));
    EXPECT_EQ(b.link->Tcp1().state(), SocketControl::kStateClosed);
}

TEST(CollegamentoSessione, ABadOrUnfinishedSerialBurstIsDroppedAndThePollGoesOnAfter250ms) {
    struct Caso {
        const char* nome;
        panel_peer::Fault guasto;
    };
    // The rest of the cut burst comes far later than the watchdog's early restart.
    const Caso casi[] = {{"read ends before the end code", Fault::splitBurst(1500)},
                         {"bad CRC", Fault::badCrc(false)}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        ASSERT_TRUE(b.AvviaPty());
        ASSERT_TRUE(b.OnLine());
        ASSERT_TRUE(b.Cicli(1));
        const std::size_t attese = b.attese.size();
        ASSERT_TRUE(b.peer.inject(c.guasto));
        const std::size_t guasto = b.peer.logSize();
        // The reply that carries the fault is out and taken in.
        ASSERT_TRUE(b.Procedi(
            [&] {
                for (const LogEntry& e : b.peer.log(guasto))
                    if (e.direction == Direction::ToPc) return true;
                return false;
            },
            5000, 1));
        const std::size_t dopo = b.peer.logSize();
        const qint64 inizio = TempoZub::AdessoMs();
        ASSERT_TRUE(b.Procedi([&] { return !b.Inviati(dopo).empty(); }, 2000, 10))
            << "the poll stalled until the watchdog";
        EXPECT_LT(TempoZub::AdessoMs() - inizio, 1000);
        EXPECT_FALSE(b.stato().ScheduleXRiattivato);
        EXPECT_NE(std::find(b.attese.begin() + static_cast<std::ptrdiff_t>(attese), b.attese.end(), 250),
                  b.attese.end());
        EXPECT_EQ(b.link->Ricezione().messaggio().lun_rx, 0);
        EXPECT_FALSE(b.link->Ricezione().SecondoPacchettoX());
    }
}

TEST(CollegamentoSessione, AReplyTooShortForTheBytesItIsReadForIsIgnoredNotReadFromLeftOvers) {
    struct Caso {
        const char* nome;
        uint8_t codice;
        int lun_rx;
        bool letta;  // long enough: handled
    };
    // The buffer still holds an accepted login (result 0 in inmsg(10)) and arming
    // refusal number 3 in inmsg(9) from an earlier reply.
    const Caso casi[] = {
        {"login without its result", AGE_LOGIN, 9, false},
        {"login", AGE_LOGIN, 10, true},
        {"arming refusal without its number", AGE_ERR_ACCEN, 8, false},
        {"arming refusal", AGE_ERR_ACCEN, 9, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        StatoLink& s = b.stato();
        MessaggioRx m;
        m.inmsg[9] = 3;
        m.inmsg[10] = 0;
        m.inmsg[1] = static_cast<uint8_t>(c.lun_rx - 1);
        m.inmsg[2] = 0x36;
        m.inmsg[4] = c.codice;
        m.inmsg[5] = 7;
        m.lun_rx = c.lun_rx;
        if (c.codice == AGE_LOGIN) {
            s.AttesaLOGIN = true;
            s.LoginInviato = true;
            b.timer().TmrLogin->setEnabled(true);
            b.link->Host_gest_x(m);
            EXPECT_EQ(s.Dlogin, c.letta ? OKTAR_SET : OKTAR_RST);
            EXPECT_EQ(s.AttesaLOGIN, !c.letta);
            EXPECT_EQ(b.timer().TmrLogin->isEnabled(), !c.letta)
                << "a dropped reply leaves the time-out running";
        } else {
            s.Dlogin = OKTAR_SET;
            s.NumeroSessione = 7;
            b.link->RichiediComando(TP_CMD_ACCEN, 0, 1, Collegamento::kAttesaAccensione);
            b.vista.riga = QStringLiteral("M123");
            b.link->Host_gest_x(m);
            EXPECT_EQ(b.vista.riga, c.letta ? QStringLiteral(" M42  3") : QStringLiteral("M123"));
            EXPECT_EQ(s.EseguitoComandoManuale, !c.letta) << "a dropped refusal leaves the command waiting";
        }
        EXPECT_EQ(m.lun_rx, 0);
    }
}
