// An output switch end to end: the panel test peer switches output 7 on over
// TCP, and the real window writes its line, hands its phrase to the speech,
// starts one recording (the camera viewer's stand-in) and draws it on.
#include <QFile>
#include <QFileInfo>

#include "mappe_collegamento_fixture.h"
#include "zub/console/riproduzione_fonie.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/nome_file_log.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/maps/vista_passaggio.h"

namespace {

class UsciteCollegamento : public MappeCollegamento {
protected:
    SitoCliente Sito() {
        SitoCliente s = SitoTcp(1);
        Dati_Cliente& m = s.MappaCliente;
        m.SalvaLogEventi = 1;
        m.AudioAttivo = 1;
        m.VisualizzaIcone = 0;
        m.SettoriAbilitati.fill(0);
        m.NumUscite = std::max<int16_t>(m.NumUscite, 8);
        m.NumTelecamere = std::max<int16_t>(m.NumTelecamere, 1);
        Dati_Zona_Oc& u = s.ElencoUscite[7];
        u.Attivo = true;
        u.Descrizione = QStringLiteral("Sirena");
        u.NumMappa = 1;
        u.PosX = 1500;
        u.PosY = 1500;
        u.VisualizzaNumero = 1;
        u.AzioniLog.SuStato = true;
        u.AzioniAudio.SuStato = true;
        u.AzioniTelecamera.RegistraSuAttivazione = true;
        u.AzioniTelecamera.TelecameraAssociata = 1;
        u.AzioniTelecamera.TempoRegistrazione = 10;
        Dati_Telecamera& cam = s.ElencoTelecamere[1];
        cam.Attivo = true;
        cam.Collegamento.Indirizzo = QStringLiteral("127.0.0.1/cam1");
        return s;
    }
};

TEST_F(UsciteCollegamento, AnOutputSwitchedOnByThePanelIsReportedOnceAndDrawnRed) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(OCULO_STAND_IN), dir.file("oculo")));
    ASSERT_TRUE(QFile::setPermissions(
        dir.file("oculo"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(Sito()));
    ASSERT_TRUE(OnLine());
    ASSERT_TRUE(Cicli(2));
    const QString riga = Msg(160) + u' ' + Msg(161) + QStringLiteral("  7 -> Sirena ");
    EXPECT_EQ(Righe(riga), 0);
    QString detto;
    form->Console().Fonie()->ImpostaParla([&](const QString& testo) { detto += testo; });

    peer.setOutput(7, 1);
    ASSERT_TRUE(Procedi([&] { return form->Link().Tabelle().stato_oc_prec[7] == 1 && Righe(riga) == 1; }));
    EXPECT_TRUE(Procedi([&] { return QFileInfo::exists(dir.file("oculo_args.txt")); }, 10000));
    QFile::remove(dir.file("oculo_args.txt"));
    // Its phrase is what the voice is asked to say.
    ASSERT_TRUE(Procedi([&] { return !detto.isEmpty(); }));
    EXPECT_TRUE(detto.contains(QStringLiteral(" .. ") + Msg(160) + QStringLiteral(", 7,") + Msg(161) +
                               QStringLiteral(" ..,Sirena")))
        << detto.toStdString();
    const QImage* strato = form->findChild<AreaMappe*>()->StratoSegni(1);
    ASSERT_TRUE(strato);
    EXPECT_EQ(strato->pixelColor(100, 100), QColor(255, 0, 0));

    // More cycles: no second line, no second recording.
    ASSERT_TRUE(Cicli(3));
    EXPECT_EQ(Righe(riga), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.file("oculo_args.txt")));
    EXPECT_EQ(peer.violations().total(), 0);
}

}  // namespace
