// Zone events end to end: the panel test peer changes a zone, the link polls
// it, and the refresh pass of the real window writes the journal line, starts
// the camera viewer (a stand-in that records its arguments) and sets the
// manager's tokens.
#include <QFile>
#include <QFileInfo>

#include "mappe_collegamento_fixture.h"
#include "zub/console/riproduzione_fonie.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/nome_file_log.h"

namespace {

class EventiCollegamento : public MappeCollegamento {
protected:
    void InstallaOculo() {
        ASSERT_TRUE(QFile::copy(QStringLiteral(OCULO_STAND_IN), dir.file("oculo")));
        ASSERT_TRUE(QFile::setPermissions(
            dir.file("oculo"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    // Zone 3 with its log, audio and camera flags and camera 1; zones 3 to 8 in
    // use; the daily log on; no configured sector, so no display pass
    // acknowledges an alarm.
    SitoCliente Sito() {
        SitoCliente s = SitoTcp(1);
        Dati_Cliente& m = s.MappaCliente;
        m.SalvaLogEventi = 1;
        m.AudioAttivo = 1;
        m.SettoriAbilitati.fill(0);
        m.NumZone = std::max<int16_t>(m.NumZone, 8);
        m.NumTelecamere = std::max<int16_t>(m.NumTelecamere, 1);
        for (int z = 3; z <= 8; ++z) {
            Dati_Zona_Oc& zona = s.ElencoZone[static_cast<std::size_t>(z)];
            zona.Attivo = true;
            zona.Descrizione = QStringLiteral("Zona %1").arg(z);
            zona.AzioniLog.SuAllarme = true;
        }
        Dati_Zona_Oc& tre = s.ElencoZone[3];
        tre.AzioniAudio.SuAllarme = true;
        tre.AzioniTelecamera.RegistraSuAllarme = true;
        tre.AzioniTelecamera.TelecameraAssociata = 1;
        tre.AzioniTelecamera.TempoRegistrazione = 10;
        Dati_Telecamera& cam = s.ElencoTelecamere[1];
        cam.Attivo = true;
        cam.Collegamento.Indirizzo = QStringLiteral("127.0.0.1/cam1");
        return s;
    }
    // One more pass, caused by a change of zone 5 in the panel.
    void UnPassaggio() {
        const int prima = Passaggi();
        altro_ ^= 0x01;
        peer.setZone(5, altro_);
        ASSERT_TRUE(Procedi([&] { return Passaggi() > prima; })) << "no pass came";
        ASSERT_TRUE(Cicli(1));
    }
    bool Registrazione() {
        const bool avviato = Procedi([&] { return QFileInfo::exists(dir.file("oculo_args.txt")); }, 10000);
        QFile::remove(dir.file("oculo_args.txt"));
        return avviato;
    }
    StatoTabelle& Tabelle() { return form->Link().Tabelle(); }

private:
    std::uint8_t altro_ = 0;
};

TEST_F(EventiCollegamento, AnAlarmRepeatsUntilAcknowledgedAndATamperStaysOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(InstallaOculo());
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(Sito()));
    ASSERT_TRUE(OnLine());
    ASSERT_TRUE(Cicli(2));
    const QString allarme = Msg(157) + QStringLiteral("  3 -> Zona 3 ");
    QString detto;
    form->Console().Fonie()->ImpostaParla([&](const QString& testo) { detto += testo; });

    // The alarm: every pass writes its line and starts one recording, until acknowledged.
    peer.setZone(3, 0x80);
    ASSERT_TRUE(Procedi([&] { return Tabelle().stato_allarme_zone[3] == 1 && Righe(allarme) >= 1; }));
    EXPECT_TRUE(Registrazione());
    for (int volta = 2; volta <= 3; ++volta) {
        ASSERT_NO_FATAL_FAILURE(UnPassaggio());
        EXPECT_EQ(Righe(allarme), volta);
        EXPECT_TRUE(Registrazione()) << volta;
        EXPECT_EQ(Stato().StatoAllarmeManager, QStringLiteral("-A1"));
    }
    // Its phrase is handed to the speech.
    EXPECT_TRUE(detto.contains(Msg(157) + QStringLiteral("  3 .. Zona 3"))) << detto.toStdString();

    // Acknowledged as the display pass would: the repeats stop, the memory stays.
    Tabelle().stato_allarme_zone_prec[3] = 1;
    ASSERT_NO_FATAL_FAILURE(UnPassaggio());
    ASSERT_NO_FATAL_FAILURE(UnPassaggio());
    EXPECT_EQ(Righe(allarme), 3);
    EXPECT_FALSE(QFileInfo::exists(dir.file("oculo_args.txt")));
    EXPECT_EQ(Stato().StatoAllarmeManager, QStringLiteral("-A2"));

    // The panel ends the alarm: the memory goes with it.
    peer.setZone(3, 0x00);
    ASSERT_TRUE(Procedi([&] { return Tabelle().stato_allarme_zone[3] == 0; }));
    ASSERT_NO_FATAL_FAILURE(UnPassaggio());
    EXPECT_EQ(Stato().StatoAllarmeManager, QStringLiteral("-A1"));

    // Tampers of zones 3 and 8; the board keeps "-Z3" while zone 3's lasts.
    peer.setZone(3, 0x02);
    peer.setZone(8, 0x02);
    ASSERT_TRUE(
        Procedi([&] { return Tabelle().stato_tamper_zone[3] == 1 && Tabelle().stato_tamper_zone[8] == 1; }));
    ASSERT_NO_FATAL_FAILURE(UnPassaggio());
    EXPECT_EQ(Stato().StatoZoneManager, QStringLiteral("-Z3"));
    peer.setZone(8, 0x00);
    ASSERT_TRUE(Procedi([&] { return Tabelle().stato_tamper_zone[8] == 0; }));
    ASSERT_NO_FATAL_FAILURE(UnPassaggio());
    EXPECT_EQ(Stato().StatoZoneManager, QStringLiteral("-Z3"));
    EXPECT_EQ(Righe(Msg(158) + QStringLiteral("  3 -> Zona 3 ")), 1);
    EXPECT_EQ(peer.violations().total(), 0);
}

}  // namespace
