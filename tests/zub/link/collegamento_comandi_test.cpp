// Operator commands over the link: the exact request, the confirmation by the
// follow-up status request, the panel's refusals and the two ways an
// unconfirmed command ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "banco_collegamento.h"

using namespace banco;
using panel_peer::CommandKind;
using panel_peer::Fault;
using panel_peer::FaultMode;

namespace {

struct Comando {
    const char* nome;
    uint8_t codice;
    int16_t parametro;
    uint8_t settore;
    CommandKind tipo;
    Bytes payload;  // frame bytes 3..L-2, session 7
    int rifiuto;    // message of the refusal
    QString numeroRifiuto;
};

const Comando kComandi[] = {
    {"bypass zone 3", TP_CMD_ESCLS, 2, 0, CommandKind::Bypass, {0x44, 7, 0, 0, 0x00, 0x03, 0x01}, 40, "3"},
    {"output 2 on", TP_CMD_USCOC, 1, 0, CommandKind::Output, {0x46, 7, 0, 0, 0x00, 0x02, 0x01}, 41, "2"},
    {"sector 2 armed AR",
     TP_CMD_ACCEN,
     MODO_AR,
     2,
     CommandKind::Arming,
     {0x45, 7, 0, 0, 0x00, 0x02, 0x02},
     42,
     "2"},
};

int Attesa(uint8_t codice) {
    return codice == TP_CMD_ACCEN ? Collegamento::kAttesaAccensione : Collegamento::kAttesaEsclusioneUscita;
}

Bytes Carico(const Bytes& frame) { return Bytes(frame.begin() + 3, frame.end() - 2); }

panel_peer::Options DueSettori() {
    panel_peer::Options o;
    o.panel.sectors = {1, 2};
    return o;
}

bool InCorso(Banco& b) { return b.stato().EseguitoComandoManuale; }

}  // namespace

TEST(CollegamentoComandi, ReachThePanelExactlyAndAreConfirmedByTheFollowUpState) {
    Banco b;
    ASSERT_TRUE(b.AvviaTcp({}, DueSettori()));
    ASSERT_TRUE(b.OnLine());
    ASSERT_TRUE(b.Cicli(1));
    for (const Comando& c : kComandi) {
        SCOPED_TRACE(c.nome);
        const std::size_t da = b.peer.logSize();
        b.link->RichiediComando(c.codice, c.parametro, c.settore, Attesa(c.codice));
        ASSERT_TRUE(b.Procedi([&] { return !InCorso(b); }, 5000));
        const std::vector<Bytes> inviati = b.Inviati(da);
        ASSERT_GE(inviati.size(), 2u);
        EXPECT_EQ(Carico(inviati[0]), c.payload);
        EXPECT_FALSE(b.timer().TmrNONEseguitoComandoManuale->isEnabled());
        EXPECT_FALSE(b.vista.riga.contains(QStringLiteral("M128")));
    }
    const StatoTabelle& t = b.link->Tabelle();
    EXPECT_EQ(t.stato_esclus_zone[3], 1);
    EXPECT_EQ(t.stato_oc[2], 1);
    EXPECT_EQ(t.stato_settori[2], MODO_AR);

    // The same bypass again is the toggle back: the request asks to include the zone.
    const std::size_t da = b.peer.logSize();
    b.link->RichiediComando(TP_CMD_ESCLS, 2, 0, Collegamento::kAttesaEsclusioneUscita);
    ASSERT_TRUE(b.Procedi([&] { return !InCorso(b); }, 5000));
    EXPECT_EQ(Carico(b.Inviati(da).at(0)).back(), 0x00);
    EXPECT_EQ(t.stato_esclus_zone[3], 0);
    EXPECT_EQ(b.peer.violations().total(), 0);
}

TEST(CollegamentoComandi, RefusalsShowTheirMessageWithTheNumberAndEndTheCommand) {
    Banco b;
    ASSERT_TRUE(b.AvviaTcp({}, DueSettori()));
    ASSERT_TRUE(b.OnLine());
    for (const Comando& c : kComandi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(b.peer.inject(Fault::refuseNext(c.tipo)));
        b.link->RichiediComando(c.codice, c.parametro, c.settore, Attesa(c.codice));
        ASSERT_TRUE(b.Procedi([&] { return !InCorso(b); }, 5000));
        EXPECT_EQ(b.vista.riga, ConSpazi(c.rifiuto) + u' ' + c.numeroRifiuto);
        EXPECT_TRUE(b.vista.tmrVisMes);
        EXPECT_FALSE(b.timer().TmrNONEseguitoComandoManuale->isEnabled());
        // The poll goes on.
        ASSERT_TRUE(b.Cicli(1));
    }
    EXPECT_EQ(b.link->Tabelle().stato_esclus_zone[3], 0);
}

TEST(CollegamentoComandi, AnUndoneCommandEndsWithMessage128AfterItsTimeOut) {
    Banco b;
    ASSERT_TRUE(b.AvviaTcp({}, DueSettori()));
    ASSERT_TRUE(b.OnLine());
    ASSERT_TRUE(b.peer.inject(Fault::ignoreCommand(CommandKind::Bypass)));
    const std::size_t da = b.peer.logSize();
    const qint64 inizio = TempoZub::AdessoMs();
    b.link->RichiediComando(TP_CMD_ESCLS, 4, 0, Collegamento::kAttesaEsclusioneUscita);
    ASSERT_TRUE(b.Procedi([&] { return !InCorso(b); }, 15000, 100));
    EXPECT_GE(TempoZub::AdessoMs() - inizio, Collegamento::kAttesaEsclusioneUscita);
    EXPECT_EQ(b.vista.riga, QStringLiteral(" M128"));
    EXPECT_TRUE(b.vista.imgVisMess);
    int richiesteZone = 0;
    for (int codice : b.CodiciInviati(da))
        if (codice == 0x2E) ++richiesteZone;
    EXPECT_GT(richiesteZone, 3);
    EXPECT_EQ(b.link->Tabelle().stato_esclus_zone[5], 0);
    // The poll goes on after the command.
    ASSERT_TRUE(b.Cicli(1));
}

// Going off line ends a command still waiting, with its time-out.
TEST(CollegamentoComandi, GoingOffLineEndsAWaitingCommandAndItsTimeOut) {
    Banco b;
    ASSERT_TRUE(b.AvviaTcp({}, DueSettori()));
    ASSERT_TRUE(b.OnLine());
    ASSERT_TRUE(b.peer.inject(Fault::ignoreCommand(CommandKind::Bypass)));
    b.link->RichiediComando(TP_CMD_ESCLS, 4, 0, Collegamento::kAttesaEsclusioneUscita);
    b.Trascorri(1000);
    ASSERT_TRUE(b.timer().TmrNONEseguitoComandoManuale->isEnabled());
    b.link->PremutoTastoOFFLine();
    EXPECT_FALSE(b.timer().TmrNONEseguitoComandoManuale->isEnabled());
    EXPECT_FALSE(b.link->Stato().EseguitoComandoManuale);
    b.Trascorri(Collegamento::kAttesaEsclusioneUscita + 1000, 250);
    EXPECT_FALSE(b.link->Stato().ComandoNonEseguito);
    EXPECT_FALSE(b.vista.righe.contains(QStringLiteral(" M128")));
}

TEST(CollegamentoComandi, ASilentPanelDropsTheCommandAt17sWithoutAMessageOrALaterFailure) {
    Banco b;
    ASSERT_TRUE(b.AvviaTcp({}, DueSettori()));
    ASSERT_TRUE(b.OnLine());
    ASSERT_TRUE(b.Cicli(1));
    ASSERT_TRUE(b.peer.inject(Fault::silent()));
    b.Trascorri(100);
    const qint64 inizio = TempoZub::AdessoMs();
    b.link->RichiediComando(TP_CMD_ACCEN, MODO_ON, 1, Collegamento::kAttesaAccensione);
    b.Trascorri(15000, 250);
    // The panel speaks again just before the watchdog's early restart, which answers it.
    ASSERT_TRUE(b.peer.inject(Fault::silent(FaultMode::Off)));
    ASSERT_TRUE(b.Procedi([&] { return !InCorso(b); }, 10000, 100));
    // 17 s after the last reception, which came shortly before the command.
    const qint64 caduto = TempoZub::AdessoMs() - inizio;
    EXPECT_GE(caduto, 15000);
    EXPECT_LE(caduto, 18500);
    EXPECT_FALSE(b.vista.righe.contains(QStringLiteral(" M128")));
    // Its time-out went with it ...
    EXPECT_FALSE(b.timer().TmrNONEseguitoComandoManuale->isEnabled());
    ASSERT_TRUE(b.Cicli(1));

    // ... so a command still waiting 30 s after the first one ends by its own time-out only.
    ASSERT_TRUE(b.peer.inject(Fault::ignoreCommand(CommandKind::Arming)));
    const qint64 secondo = TempoZub::AdessoMs();
    b.link->RichiediComando(TP_CMD_ACCEN, MODO_HO, 1, Collegamento::kAttesaAccensione);
    ASSERT_TRUE(b.Procedi([&] { return !InCorso(b); }, 40000, 250));
    EXPECT_GE(TempoZub::AdessoMs() - secondo, Collegamento::kAttesaAccensione);
    EXPECT_EQ(b.vista.riga, QStringLiteral(" M128"));
}

TEST(CollegamentoComandi, ATimedOutCommandShows128OnlyAfterMoreThanThreeFollowUpRequests) {
    for (const int richieste : {0, 2, 3, 4, 9}) {
        SCOPED_TRACE(richieste);
        Banco b;
        StatoLink& s = b.stato();
        s.Dlogin = OKTAR_SET;
        s.NumeroSessione = 7;
        s.AttivaSchedulazioneASK = true;
        b.link->RichiediComando(TP_CMD_ESCLS, 2, 0, Collegamento::kAttesaEsclusioneUscita);
        s.AttesaRispostaComandoManuale = richieste;
        b.link->TmrNONEseguitoComandoManuale_Timer();
        b.vista.riga = QStringLiteral("M123");
        // The next handled reply, a zone reply that changes nothing, ends the command.
        MessaggioRx m;
        const uint8_t risposta[] = {9, 0x36, 0, AGE_ZONE, 7, 0, 0, 0x00, 0x01, 0x00};
        std::copy(std::begin(risposta), std::end(risposta), m.inmsg.begin() + 1);
        m.lun_rx = 10;
        b.link->Host_gest_x(m);
        EXPECT_FALSE(s.EseguitoComandoManuale);
        EXPECT_FALSE(s.ComandoNonEseguito);
        EXPECT_EQ(s.AttesaRispostaComandoManuale, 0);
        EXPECT_EQ(b.vista.riga, richieste > 3 ? QStringLiteral(" M128") : QStringLiteral("M123"));
        EXPECT_EQ(b.vista.imgVisMess, richieste > 3);
        EXPECT_FALSE(b.timer().TmrNONEseguitoComandoManuale->isEnabled());
        EXPECT_EQ(b.timer().TmrNONEseguitoComandoManuale->interval(), Collegamento::kAttesaMappa);
        EXPECT_TRUE(b.timer().TmrScheduleX->isEnabled()) << "the poll goes on";
    }
}
