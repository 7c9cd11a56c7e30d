// Going on line over TCP (by address and by name) and over a pseudo-terminal:
// the login, the poll cycle that keeps the tables equal to the panel, and the
// logout of OFF LINE.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDate>
#include <QTemporaryFile>
#include <QTime>
#include <algorithm>
#include <cstdlib>

#include "banco_collegamento.h"
#include "zub/frame/nome_file_log.h"

using namespace banco;

namespace {

// The zone, output and sector tables hold what the panel reports.
::testing::AssertionResult TabelleComeIlPanel(Collegamento& link, const panel_peer::PanelState& p) {
    const StatoTabelle& t = link.Tabelle();
    for (int z = 1; z <= p.nZones; ++z) {
        const uint8_t s = p.zoneStatus[z];
        const uint8_t letti[] = {t.stato_zone[z],         t.stato_tamper_zone[z], t.stato_esclus_zone[z],
                                 t.stato_attiva_zone[z],  t.stato_battb_zone[z],  t.stato_anomalia_zone[z],
                                 t.stato_antimask_zone[z]};
        for (int b = 0; b < 7; ++b)
            if (letti[b] != ((s >> b) & 1))
                return ::testing::AssertionFailure() << "zone " << z << " bit " << b;
        const uint8_t add = p.zoneAdd[z];
        if (t.stato_sopravv_zone[z] != (add & 1) || t.stato_disqualifica_zone[z] != ((add >> 1) & 1) ||
            t.stato_lentisporche_zone[z] != ((add >> 2) & 1))
            return ::testing::AssertionFailure() << "zone " << z << " additional states";
    }
    for (int o = 1; o <= p.nOutputs; ++o)
        if (t.stato_oc[o] != p.outputs[o]) return ::testing::AssertionFailure() << "output " << o;
    for (int s : p.sectors)
        if (t.stato_settori[s] != p.sectorMode[s]) return ::testing::AssertionFailure() << "sector " << s;
    return ::testing::AssertionSuccess();
}

// The requests up to the first system request, from the last zone request before it.
std::vector<int> PrimoCiclo(const std::vector<int>& codici) {
    const auto sistema = std::find(codici.begin(), codici.end(), 0x80);
    if (sistema == codici.end()) return {};
    auto zone = sistema;
    while (zone != codici.begin() && *zone != 0x2E) --zone;
    return std::vector<int>(zone, sistema + 1);
}

panel_peer::Options PanelConStato() {
    panel_peer::Options o;
    o.panel.sectors = {1, 2};
    o.panel.sectorMode[1] = MODO_AR;
    o.panel.zoneStatus[5] = 0x04;  // bypassed
    o.panel.zoneStatus[7] = 0x09;  // open and armed
    o.panel.zoneAdd[2] = 0x05;
    o.panel.outputs[3] = 1;
    return o;
}

// LOGOUT with session 1, five INFO, and the link closed with ON LINE available again.
void VerificaLogout(Banco& b, std::size_t da) {
    ASSERT_TRUE(b.Procedi([&] { return !b.stato().AttesaLOGOUT && b.vista.ssCommand[0]; }, 8000));
    const std::vector<Bytes> inviati = b.Inviati(da);
    ASSERT_EQ(inviati.size(), 6u);
    EXPECT_EQ(inviati[0], (Bytes{0x08, 0x36, 0x00, 0x52, 0x01, 0x00, 0x00, inviati[0][7], inviati[0][8]}));
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(inviati[i][3], 0x61);
        EXPECT_EQ(inviati[i][4], 0x01);
    }
    EXPECT_FALSE(b.vista.ssCommand[4]);
    EXPECT_FALSE(b.timer().TmrLogout->isEnabled()) << "the logout ended before its fallback";
}

}  // namespace

TEST(CollegamentoOnLine, ByAddressLogsInPollsInOrderFollowsThePanelAndLogsOut) {
    Banco b(/*tempoReale=*/true);
    ASSERT_TRUE(b.AvviaTcp({}, PanelConStato()));
    ASSERT_TRUE(b.OnLine());

    // INFO with session 0, LOGIN with the code's digits, then the version with the panel's session.
    const std::vector<Bytes> login = b.Inviati();
    ASSERT_GE(login.size(), 3u);
    EXPECT_EQ(login[0], (Bytes{0x08, 0x36, 0x00, 0x61, 0x00, 0x00, 0x00, 0xC0, 0x88}));
    EXPECT_EQ(Bytes(login[1].begin() + 3, login[1].end() - 2),
              (Bytes{0x51, 0x00, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 0x00}));
    EXPECT_EQ(login[2][3], 0x8B);
    EXPECT_EQ(login[2][4], 7);
    EXPECT_EQ(b.stato().NumeroSessione, 7);
    EXPECT_TRUE(b.vista.righe.contains(ConSpazi(134)));

    ASSERT_TRUE(b.Cicli(1));
    EXPECT_EQ(PrimoCiclo(b.CodiciInviati()), (std::vector<int>{0x2E, 0x2F, 0x2D, 0x29, 0x80}));
    EXPECT_TRUE(TabelleComeIlPanel(*b.link, b.peer.state()));

    // Changes the panel makes between cycles reach the tables at the next one.
    b.peer.setZone(3, 0x03);
    b.peer.setZone(5, 0x00);
    b.peer.setOutput(1, 1);
    b.peer.setSector(2, MODO_HO);
    ASSERT_TRUE(b.Cicli(2));
    EXPECT_TRUE(TabelleComeIlPanel(*b.link, b.peer.state()));
    EXPECT_EQ(b.peer.violations().total(), 0);

    const std::size_t prima = b.peer.logSize();
    b.link->SSCommand_Click(4);
    EXPECT_EQ(b.stato().Dlogin, OKTAR_RST);
    EXPECT_FALSE(b.vista.ssCommand[0]);
    VerificaLogout(b, prima);
    EXPECT_EQ(b.link->Tcp1().state(), SocketControl::kStateClosed);

    const QByteArray log =
        b.cartella.read(QStringLiteral("CLIENTE/C123456/Report/") + Nome_File_Log(QDate::currentDate()));
    EXPECT_TRUE(log.startsWith("Inizio connessione : ")) << log.toStdString();
    EXPECT_TRUE(log.contains("\r\nFINE connessione : ")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("\r\n"));
}

TEST(CollegamentoOnLine, ByHostNameAndOverThePtyTheSameCycleRuns) {
    for (const bool pty : {false, true}) {
        SCOPED_TRACE(pty ? "pty" : "localhost");
        Banco b;
        panel_peer::Options o = PanelConStato();
        o.panel.versionHi = 0;  // before 1.0 there is no additional zone request
        o.panel.versionLo = 9;
        o.panel.zoneAdd[2] = 0;
        ASSERT_TRUE(pty ? b.AvviaPty(o) : b.AvviaTcp(QStringLiteral("localhost"), o));
        ASSERT_TRUE(b.OnLine());
        if (!pty) {
            EXPECT_EQ(b.stato().Tmp_IP_KOVRA, QStringLiteral("127.0.0.1"));
        }
        ASSERT_TRUE(b.Cicli(1));
        const std::vector<int> codici = b.CodiciInviati();
        ASSERT_GE(codici.size(), 3u);
        EXPECT_EQ(std::vector<int>(codici.begin(), codici.begin() + 3), (std::vector<int>{0x61, 0x51, 0x8B}));
        EXPECT_EQ(PrimoCiclo(codici), (std::vector<int>{0x2E, 0x2D, 0x29, 0x80}));
        EXPECT_TRUE(TabelleComeIlPanel(*b.link, b.peer.state()));

        b.peer.setZone(1, 0x81);
        ASSERT_TRUE(b.Cicli(2));
        EXPECT_TRUE(TabelleComeIlPanel(*b.link, b.peer.state()));
        EXPECT_EQ(b.link->Tabelle().stato_allarme_zone[1], 1);

        const std::size_t prima = b.peer.logSize();
        b.link->SSCommand_Click(4);
        VerificaLogout(b, prima);
        if (pty) {
            EXPECT_FALSE(b.link->PDQ().isOpen());
        }
        EXPECT_EQ(b.peer.violations().total(), 0);
    }
}

TEST(CollegamentoOnLine, TheTraceNeverShowsTheConnectionCode) {
    Banco b;
    panel_peer::Options o;
    o.panel.code = "987654";
    ASSERT_TRUE(b.AvviaTcp({}, o));
    b.impostazioni.CodiceConnessione = QStringLiteral("987654");
    Zub().DebugAttivo = true;
    // The trace goes to standard error: catch it in a file while logging in.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const int salvato = ::dup(2);
    ::dup2(file.handle(), 2);
    const bool connesso = b.OnLine();
    ::dup2(salvato, 2);
    ::close(salvato);
    Zub().DebugAttivo = false;
    ASSERT_TRUE(connesso);
    file.seek(0);
    const QByteArray traccia = file.readAll();
    EXPECT_TRUE(traccia.contains(
        " >> tmrSend_Timer - Dato inviato : 0F 36 00 51 00 00 00 ** ** ** ** ** ** 00 ** ** "));
    EXPECT_FALSE(traccia.contains("09 08 07 06 05 04"));
    EXPECT_FALSE(traccia.contains("987654"));
}

TEST(CollegamentoOnLine, TheSystemRepliesAttentionLinesCarryTheTimeOfDay) {
    Banco b;
    ASSERT_TRUE(b.AvviaTcp());
    // The central reports conditions that raise its attention flag.
    b.peer.setSystemRecords({0xA0, 0x00, 0x05, 0x04, 0x00, 0x01, 0x2C, 0x30, 0x07, 0xFF, 0x00, 0x11});
    ASSERT_TRUE(b.OnLine());
    ASSERT_TRUE(b.Cicli(1));
    // The panel's system reply is out; wait until zub has taken it in.
    const auto attenzione = [&] { return b.link->Sistema().Periferica(0).stato_ATTENZIONE_STRINGA[0]; };
    ASSERT_TRUE(b.Procedi([&] { return !attenzione().isEmpty(); }, 10000));
    const QTime adesso = QTime::currentTime();
    const QString riga = attenzione();
    ASSERT_TRUE(riga.contains(QStringLiteral(" - M184 :"))) << riga.toStdString();
    const QTime ora = QTime::fromString(riga.left(8), QStringLiteral("HH:mm:ss"));
    ASSERT_TRUE(ora.isValid()) << riga.toStdString();
    EXPECT_EQ(riga.mid(8, 3), QStringLiteral(" - "));
    const int scarto = std::abs(ora.secsTo(adesso));
    EXPECT_TRUE(scarto <= 60 || scarto >= 86400 - 60) << riga.toStdString();
}
