// The display pass end to end: the panel test peer arms a sector or raises a
// zone alarm, the link polls it, and one second after the refresh pass the
// real window shows the sector, writes its line, keeps its phrase and jumps to
// the alarm's map.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>

#include "mappe_collegamento_fixture.h"
#include "peer_classico.h"
#include "zub/frame/nome_file_log.h"

namespace {

class DisplayCollegamento : public MappeCollegamento {
protected:
    // Sector 3 the only configured sector; zone 5 on map 2.
    SitoCliente Sito(int numMappe) {
        SitoCliente s = SitoTcp(numMappe);
        Dati_Cliente& m = s.MappaCliente;
        m.SettoriAbilitati.fill(0);
        m.SettoriAbilitati[0] = 0x04;
        m.VisualizzaLog = 1;
        m.SalvaLogEventi = 1;
        m.AudioSettori[3] = 1;
        m.NumZone = std::max<int16_t>(m.NumZone, 5);
        Dati_Zona_Oc& zona = s.ElencoZone[5];
        zona.Attivo = true;
        zona.NumMappa = numMappe >= 2 ? 2 : 1;
        zona.Descrizione = QStringLiteral("Zona 5");
        return s;
    }
};

TEST_F(DisplayCollegamento, AnArmedSectorReachesTheReportTheLogTheSpeechAndTheManager) {
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(Sito(1)));
    SSCommand(3)->click();
    ASSERT_TRUE(Stato().Report_Aperto);
    ASSERT_TRUE(OnLine());
    ASSERT_TRUE(Procedi([&] { return Stato().StatoSettoriManager == u"-SOFF3;"; })) << "no display pass";
    QLabel* etichetta = W<QLabel>("lblStatoSettore", 2);
    EXPECT_EQ(etichetta->text(), QStringLiteral("OFF"));

    peer.setSector(3, MODO_AR);
    ASSERT_TRUE(Procedi([&] { return Stato().StatoSettoriManager == u"-SAR3;"; }))
        << Stato().StatoSettoriManager.toStdString();
    const QString testo = Msg(110) + QStringLiteral(" 3 ") + Msg(111) + QStringLiteral(" AREA");
    const QStringList report = RigheReport();
    ASSERT_EQ(report.filter(testo).size(), 1) << report.join(u'\n').toStdString();
    const QString riga = report.filter(testo).first();
    EXPECT_TRUE(riga.startsWith(u"> ") && riga.endsWith(QStringLiteral(" - ") + testo)) << riga.toStdString();
    EXPECT_EQ(Registro().count(riga + QStringLiteral("\r\n")), 1);
    EXPECT_EQ(Stato().tmpAudioStringa_3,
              u' ' + Msg(110) + QStringLiteral(" 3 ") + Msg(111) + QStringLiteral("  AREA . "));
    EXPECT_EQ(etichetta->text(), QStringLiteral("AR"));
    EXPECT_EQ(etichetta->palette().color(QPalette::Window), kRosso);
    EXPECT_EQ(Stato().DidascaliaStatoSettore[2], QStringLiteral("AR"));
    EXPECT_EQ(peer.violations().total(), 0);
}

TEST_F(DisplayCollegamento, ANewAlarmIsAcknowledgedAndItsMapIsShownAlone) {
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(Sito(3)));
    ASSERT_TRUE(OnLine());
    ASSERT_TRUE(Cicli(2));
    ASSERT_EQ(Visibili(), std::vector<int>{1});

    peer.setZone(5, 0x80);
    ASSERT_TRUE(Procedi([&] {
        return form->Link().Tabelle().stato_allarme_zone_prec[5] == 1 && Visibili() == std::vector<int>{2};
    })) << "shown: "
        << Visibili().size();
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 2);
    EXPECT_EQ(Stato().NumMappaPrecedente, 1);
    EXPECT_EQ(Stato().StatoAllarmeManager, QStringLiteral("-A2"));
    EXPECT_EQ(PulsantiRossi(), std::vector<int>{1});
    ASSERT_TRUE(Cicli(2));
    EXPECT_EQ(Visibili(), std::vector<int>{2}) << "the map stays";
    EXPECT_EQ(peer.violations().total(), 0);
}

// The classic panel reports no alarm: an open zone of an armed sector becomes
// one, and the window jumps to its map.
TEST_F(DisplayCollegamento, AClassicOpenZoneOfAnArmedSectorIsAnAlarmOnItsMap) {
    SitoCliente s = SitoMappe(2, 0);
    Dati_Cliente& m = s.MappaCliente;
    m.CodiceConnessione = QStringLiteral("123456");
    m.SettoriAssociati = 2;
    m.PortaCOM = 1;
    m.NumZone = std::max<int16_t>(m.NumZone, 5);
    Dati_Zona_Oc& zona = s.ElencoZone[5];
    zona.Attivo = true;
    zona.NumMappa = 2;
    zona.Settore = 0;
    panel_peer::Options o = OpzioniPeerClassico();
    const std::string percorso = peer.start(o);
    ASSERT_FALSE(percorso.empty()) << peer.error();
    dir.write("zub.ini", "[serial]\nCOM1=" + QByteArray::fromStdString(percorso) + "\n");
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(s));
    ASSERT_TRUE(OnLine());
    QLabel* settore = W<QLabel>("lblsettore", 0);
    ASSERT_TRUE(Procedi([&] { return settore->text() == u"SET  0 OFF"; }, 60000))
        << settore->text().toStdString();

    peer.setSector(1, 3);
    ASSERT_TRUE(Procedi([&] { return settore->text() == u"SET  0 AR"; }, 60000))
        << settore->text().toStdString();
    EXPECT_EQ(settore->palette().color(QPalette::Window), kRosso);
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 1);

    peer.setZone(5, 0x01);
    ASSERT_TRUE(Procedi(
        [&] { return ClienteStato().NumMappaAttiva == 2 && Visibili() == std::vector<int>{2}; }, 60000));
    EXPECT_EQ(form->Link().Tabelle().stato_allarme_zone[5], 1);
    EXPECT_EQ(PulsantiRossi(), std::vector<int>{1});
    EXPECT_EQ(peer.violations().total(), 0);
}

}  // namespace
