// The link watchdog on a silent panel: the early restart of the poll, the link
// loss at 35 s with its alarm sound and e-mails, and the automatic reconnection.
#include <gtest/gtest.h>

#include <QFile>

#include "banco_collegamento.h"
#include "zub/console/suono_allarme.h"

using namespace banco;
using panel_peer::Fault;
using panel_peer::FaultMode;

TEST(CollegamentoWatchdog, ASilentPanelIsRestartedAt17sLostAt35sAndReconnectedAfter60s) {
    Banco b;
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZUB_SOURCE_DIR "/data/Alarm.wav"), b.cartella.file("Alarm.wav")));
    ImpostazioniLink& m = b.impostazioni;
    m.AllarmeAudioDisconnessione = 1;
    m.EmailSistemaDisconnesso = 1;
    m.RiconnessioneAutomatica = 1;
    m.IndirizzoEmail1 = QStringLiteral("vigilanza@example.com");
    ASSERT_TRUE(b.AvviaTcp());
    ASSERT_TRUE(b.OnLine());
    ASSERT_TRUE(b.Cicli(1));

    ASSERT_TRUE(b.peer.inject(Fault::silent()));
    b.Trascorri(200);
    const std::size_t da = b.peer.logSize();
    ASSERT_TRUE(b.Procedi([&] { return b.stato().ScheduleXRiattivato; }, 20000, 200));
    const qint64 riavvio = TempoZub::AdessoMs();
    ASSERT_TRUE(b.Procedi(
        [&] { return b.CodiciInviati(da).size() > 0 && b.CodiciInviati(da).back() == 0x2E; }, 1000, 10));
    EXPECT_EQ(b.stato().ContatoreConnessione, 18);

    ASSERT_TRUE(b.Procedi([&] { return b.stato().Dlogin == OKTAR_RST; }, 20000, 200));
    EXPECT_NEAR(TempoZub::AdessoMs() - riavvio, 18000, 1000);
    EXPECT_TRUE(b.vista.righe.contains(QStringLiteral("M39")));
    EXPECT_TRUE(b.vista.imgVisMess);
    EXPECT_FALSE(b.vista.console);
    EXPECT_FALSE(b.timer().tmrConn->isEnabled());
    ASSERT_TRUE(b.timer().TmrRiconnessione->isEnabled());
    ASSERT_TRUE(b.console().TmrRipSBlasterAbilitato());

    // The loss mail is handed over; the alarm plays every 2 s.
    const qint64 perdita = TempoZub::AdessoMs();
    b.Trascorri(6500, 100);
    ASSERT_EQ(b.console().EmailConsegnate.size(), 1u);
    EXPECT_EQ(b.console().EmailConsegnate[0].DestinatarioEmail, QStringLiteral("vigilanza@example.com"));
    EXPECT_EQ(b.console().EmailConsegnate[0].OggettoEmail, QStringLiteral("M165"));
    EXPECT_EQ(b.console().EmailConsegnate[0].CorpoEmail, QStringLiteral("M166"));
    EXPECT_EQ(b.console().Suono->Riproduzioni(), (TempoZub::AdessoMs() - perdita) / 2000);

    // The panel answers again: 60 s after the loss a new connection logs in.
    ASSERT_TRUE(b.peer.inject(Fault::silent(FaultMode::Off)));
    ASSERT_TRUE(b.Procedi([&] { return b.stato().Dlogin == OKTAR_SET; }, 60000, 500));
    EXPECT_NEAR(TempoZub::AdessoMs() - perdita, 60000, 2000);
    EXPECT_EQ(b.peer.state().connections, 2);

    // Once logged in, the one-second tick ends the alarm; the next reconnection tick mails
    // the link restored and stops.
    ASSERT_TRUE(b.Procedi([&] { return !b.console().TmrRipSBlasterAbilitato(); }, 3000, 100));
    ASSERT_TRUE(b.Procedi([&] { return !b.timer().TmrRiconnessione->isEnabled(); }, 61000, 500));
    ASSERT_TRUE(b.Procedi([&] { return b.console().EmailConsegnate.size() == 2; }, 1000, 10));
    EXPECT_EQ(b.console().EmailConsegnate[1].OggettoEmail, QStringLiteral("M244"));
    EXPECT_EQ(b.console().EmailConsegnate[1].CorpoEmail, QStringLiteral("M272"));
    EXPECT_EQ(b.stato().Dlogin, OKTAR_SET);
}

TEST(CollegamentoWatchdog, WithoutTheOptionsALossOnlyGoesOffLine) {
    struct Caso {
        const char* nome;
        uint8_t audio;
        uint8_t email;
        QString destinatario;
    };
    const Caso casi[] = {
        {"options off", 0, 0, QStringLiteral("vigilanza@example.com")},
        {"a recipient without @", 0, 1, QStringLiteral("vigilanza.example.com")},
        {"no recipient", 1, 1, QString()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        ImpostazioniLink& m = b.impostazioni;
        m.AllarmeAudioDisconnessione = c.audio;
        m.EmailSistemaDisconnesso = c.email;
        m.IndirizzoEmail1 = c.destinatario;
        ASSERT_TRUE(b.AvviaTcp());
        ASSERT_TRUE(b.OnLine());
        ASSERT_TRUE(b.peer.inject(Fault::silent()));
        ASSERT_TRUE(b.Procedi([&] { return b.stato().Dlogin == OKTAR_RST; }, 60000, 500));
        b.Trascorri(70000, 1000);
        EXPECT_FALSE(b.timer().TmrRiconnessione->isEnabled());
        EXPECT_TRUE(b.console().EmailConsegnate.empty());
        EXPECT_EQ(b.console().TmrRipSBlasterAbilitato(), c.audio == 1);
        EXPECT_EQ(b.peer.state().connections, 1);
        EXPECT_TRUE(b.vista.ssCommand[0]);
        if (c.audio == 1) {
            // Without automatic reconnection a login by hand does not end the alarm.
            ASSERT_TRUE(b.peer.inject(Fault::silent(FaultMode::Off)));
            ASSERT_TRUE(b.OnLine());
            b.Trascorri(5000, 100);
            EXPECT_TRUE(b.console().TmrRipSBlasterAbilitato());
        }
    }
}
