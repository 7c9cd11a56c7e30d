// The controls that act at once on the element shown.
#include "form2_fixture.h"
#include "zub/maps/disegni_mappa.h"

namespace {

class Form2Controlli : public Form2Fixture {
protected:
    void TearDown() override {
        OsservaDisegni(nullptr);
        Form2Fixture::TearDown();
    }
};

TEST_F(Form2Controlli, TheActiveCheckEnablesThePlacementControlsAndOnlyTheZoneDisablesItsMapBox) {
    SitoCliente s = SitoPunti();
    s.ElencoZone[1].Attivo = true, s.ElencoUscite[1].Attivo = true;
    s.ElencoTelecamere[1].Attivo = true, s.ElencoPuntiAccesso[1].Attivo = true;
    s.ElencoZone[1].NumMappa = 2, s.ElencoUscite[1].NumMappa = 3;
    s.ElencoTelecamere[1].NumMappa = 2, s.ElencoPuntiAccesso[1].NumMappa = 3;
    Apri(s);
    struct Pagina {
        const char* attivo;
        std::vector<const char*> controlli;
        const char* mappa;
        bool mappaSpenta;
        int numeroMappa;
    };
    for (const Pagina& p : {Pagina{"chkZonaAttiva",
                                   {"cmdElimina", "cmdPosiziona", "pnIconeZona", "SSRefresh"},
                                   "txtNumMappa",
                                   true,
                                   2},
                            {"chkOCAttivo",
                             {"cmdElimina1", "cmdPosiziona1", "pnIconeOC", "SSRefreshOC"},
                             "txtNumMappa1",
                             false,
                             3},
                            {"chkCAMAttivo",
                             {"cmdEliminaCAM", "cmdPosizionaCAM", "pnIconeCAM", "SSRefreshCAM"},
                             "txtNumMappaCAM",
                             false,
                             2},
                            {"chkPAAttivo",
                             {"cmdEliminaPA", "cmdPosizionaPA", "pnIconePA", "SSRefreshPA"},
                             "txtNumMappaPA",
                             false,
                             3}}) {
        SCOPED_TRACE(p.attivo);
        ClienteStato().NumMappaAttiva = 1;
        Spunta(p.attivo)->setChecked(false);
        for (const char* c : p.controlli) EXPECT_FALSE(E(QLatin1String(c))->isEnabled()) << c;
        EXPECT_EQ(Box(p.mappa)->isEnabled(), !p.mappaSpenta);
        EXPECT_EQ(ClienteStato().NumMappaAttiva, 1);
        Spunta(p.attivo)->setChecked(true);
        for (const char* c : p.controlli) EXPECT_TRUE(E(QLatin1String(c))->isEnabled()) << c;
        EXPECT_TRUE(Box(p.mappa)->isEnabled());
        EXPECT_EQ(ClienteStato().NumMappaAttiva, p.numeroMappa) << "its map shown";
    }
}

TEST_F(Form2Controlli, AShowNumberClickWritesTheRecordAtOnce) {
    SitoCliente s = SitoPunti();
    for (auto& z : s.ElencoZone) z.VisualizzaNumero = 0;
    Apri(s);
    Box("txtNumLinea")->setText(QStringLiteral("3"));
    Spunta("ChkVisNumZona")->setChecked(true);
    EXPECT_EQ(Cliente().ElencoZone[3].VisualizzaNumero, 1);
    Spunta("chkVisNomePA")->setChecked(true);
    EXPECT_EQ(Cliente().ElencoPuntiAccesso[1].VisualizzaNome, 1);
    ClicScheda(0);  // zone 1 from its record
    EXPECT_EQ(Cliente().ElencoZone[1].VisualizzaNumero, 0) << "no other element's flag changes";
    EXPECT_EQ(Cliente().ElencoZone[3].VisualizzaNumero, 1);
}

TEST_F(Form2Controlli, DeletingAnElementTakesItOffItsMapAndArmsItsPlacement) {
    SitoCliente s = SitoPunti();
    s.MappaCliente.NumZone = 20;
    Dati_Zona_Oc& z = s.ElencoZone[12];
    z.Attivo = true, z.NumMappa = 3, z.TipoIcona = 4, z.PosX = 100, z.PosY = 200, z.PosX2 = 300,
    z.PosY2 = 400;
    z.Rotazione = 90, z.Rotazione2 = 45, z.Zoom = 1, z.Zoom2 = -1, z.IconaDoppia = true, z.BoxMessaggi = true;
    z.Descrizione = QStringLiteral("dodici");
    Dati_Telecamera& t = s.ElencoTelecamere[2];
    t.Attivo = true, t.NumMappa = 2, t.PosX = 5, t.PosY = 6, t.Zoom = 1, t.Rotazione = 90;
    t.Collegamento.Indirizzo = QStringLiteral("10.0.0.9");
    t.Collegamento.Utente = QStringLiteral("u"), t.Collegamento.Password = QStringLiteral("p");
    Dati_Punto_Accesso& p = s.ElencoPuntiAccesso[1];
    p.Attivo = true, p.NumMappa = 2, p.Zoom = -1, p.Rotazione = 180, p.PosX = 7, p.PosY = 8;
    Form2* f = Apri(s);
    Box("txtNumLinea")->setText(QStringLiteral("12"));
    ClienteStato().NumMappaAttiva = 1;
    Pulsante("cmdElimina")->click();
    const Dati_Zona_Oc& d = Cliente().ElencoZone[12];
    EXPECT_EQ(
        d.TipoIcona + d.PosX + d.PosY + d.PosX2 + d.PosY2 + d.Rotazione + d.Rotazione2 + d.Zoom + d.Zoom2, 0);
    EXPECT_FALSE(d.Attivo);
    EXPECT_EQ(d.Descrizione, QStringLiteral("dodici"));
    for (const char* c : {"chkZonaAttiva", "chkIconaDoppia", "chkBoxMessaggi"})
        EXPECT_FALSE(Spunta(c)->isChecked()) << c;
    EXPECT_TRUE(Opzione("SSOption1", 0)->isChecked());
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 3);
    EXPECT_TRUE(Valori().AttesaPosizioneZona);
    EXPECT_FALSE(Valori().SecondoPuntoZona);
    EXPECT_EQ(Valori().PosZonaX + Valori().PosZonaY, 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(Spunta("chkZonaAttiva")->isChecked() && Box("txtNumMappa")->isEnabled());

    Box("txtNumCAM")->setText(QStringLiteral("2"));
    const bool zoomPrima = Opzione("SSOptionZoomCam", 1)->isChecked();
    Pulsante("cmdEliminaCAM")->click();
    for (const char* c : {"txtIPCam", "txtIDCam", "txtPWCam"}) EXPECT_TRUE(Box(c)->text().isEmpty()) << c;
    EXPECT_EQ(Cliente().ElencoTelecamere[2].Collegamento.Indirizzo, QStringLiteral("10.0.0.9"))
        << "until the store";
    EXPECT_EQ(Cliente().ElencoTelecamere[2].Zoom, 1) << "its zoom stays";
    EXPECT_EQ(Opzione("SSOptionZoomCam", 1)->isChecked(), zoomPrima);
    EXPECT_TRUE(Valori().AttesaPosizioneCAM);

    Pulsante("cmdEliminaPA")->click();
    EXPECT_TRUE(Opzione("SSOptionZoomPA", 0)->isChecked());
    EXPECT_TRUE(Opzione("SSOptionRPA", 0)->isChecked());
    EXPECT_EQ(Valori().ZoomPA, 0);
    EXPECT_FALSE(Cliente().ElencoPuntiAccesso[1].Attivo);
    ChiudiCon(QMessageBox::No);
    EXPECT_EQ(Cliente().ElencoZone[12].TipoIcona, 0) << "No does not bring a deleted mark back";
}

TEST_F(Form2Controlli, TheBoxesWithARange) {
    SitoCliente s = SitoPunti();
    s.ElencoZone[2].AzioniTelecamera.TempoRegistrazione = 200;
    s.ElencoZone[2].AzioniTelecamera.TelecameraAssociata = 7;
    Apri(s);
    Box("txtNumLinea")->setText(QStringLiteral("2"));  // loaded as the record holds it
    ASSERT_EQ(Box("TempoRecCam")->text(), QStringLiteral("200"));
    struct Caso {
        const char* box;
        const char* prima;  // nullptr: as loaded
        const char* digitato;
        const char* atteso;
        long beep;
    };
    for (const Caso& c : {
             Caso{"TempoRecCam", nullptr, "5", "1805",
                  1},                               // "200" clamped at the first key, whatever the key
             {"TempoRecCam", "", "999", "999", 0},  // the last key is tested at the next one
             {"TempoRecCam", "12", "x", "12", 1},
             {"txtCAMAssociata", nullptr, "1", "41", 1},  // 4 cameras
             {"txtCAMAssociataOC", "", "2", "02", 0},
             {"TempoRecCamOC", "180", "1", "1801", 0},
             {"TempoRecCamOC", "12", "\r", "12", 1},  // Enter is no digit either
         }) {
        SCOPED_TRACE(std::string(c.box) + " " + c.digitato);
        AzzeraBeep();
        QLineEdit* b = Box(c.box);
        if (c.prima) b->setText(QLatin1String(c.prima));
        b->setCursorPosition(b->text().size());
        Digita(b, QLatin1String(c.digitato));
        EXPECT_EQ(b->text(), QLatin1String(c.atteso));
        EXPECT_EQ(Beep(), c.beep);
    }
    Box("TempoRecCam")->setText(QStringLiteral("200"));
    Tasto(Box("TempoRecCam"), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(Box("TempoRecCam")->text(), QStringLiteral("180")) << "Backspace refused, the box clamped";

    struct Uscita {
        const char* box;
        const char* testo;
        const char* atteso;
        long beep;
    };
    for (const Uscita& c : {Uscita{"txtOCAssociato", "0", "0", 0},
                            {"txtOCAssociato", "", "0", 0},
                            {"txtOCAssociato", "12", "8", 1},
                            {"txtZonaAssociata", "", "0", 0},
                            {"txtZonaAssociata", "011", "10", 1},
                            {"txtNumPartAssociata", "99", "64", 1},
                            {"txtNumPartAssociata", "007", "7", 0}}) {
        SCOPED_TRACE(std::string(c.box) + " " + c.testo);
        AzzeraBeep();
        Box(c.box)->setText(QLatin1String(c.testo));
        Lascia(Box(c.box));
        EXPECT_EQ(Box(c.box)->text(), QLatin1String(c.atteso));
        EXPECT_EQ(Beep(), c.beep);
    }

    // A store clamps what a key late left in the boxes.
    Box("TempoRecCam")->setText(QStringLiteral("999"));
    Box("txtCAMAssociata")->setText(QStringLiteral("47"));
    Box("txtNumPartAssociata")->setText(QStringLiteral("300"));
    ChiudiCon(QMessageBox::Yes);
    EXPECT_EQ(Cliente().ElencoZone[2].AzioniTelecamera.TempoRegistrazione, 180);
    EXPECT_EQ(Cliente().ElencoZone[2].AzioniTelecamera.TelecameraAssociata, 4);
    EXPECT_EQ(Cliente().ElencoPuntiAccesso[1].Settore, 64);
}

TEST_F(Form2Controlli, TheMessagePanelAndTheEmailCheckTakeTurns) {
    Apri(SitoPunti());
    QWidget* pannello = E(QStringLiteral("pnconfiguramessaggizone"));
    QCheckBox* email = Spunta("chkInviaEmailEventiZona");
    EXPECT_TRUE(pannello->isHidden());
    EXPECT_FALSE(email->isHidden());
    Spunta("chkBoxMessaggi")->setChecked(true);
    EXPECT_TRUE(Pulsante("SSConfigMessaggiZona")->isEnabled());
    Pulsante("SSConfigMessaggiZona")->click();
    EXPECT_FALSE(pannello->isHidden());
    EXPECT_TRUE(email->isHidden());
    Spunta("chkBoxMessaggi")->setChecked(false);
    EXPECT_FALSE(pannello->isHidden()) << "still shown";
    EXPECT_FALSE(pannello->isEnabled());
    EXPECT_FALSE(Pulsante("SSConfigMessaggiZona")->isEnabled());
    Spunta("chkBoxMessaggi")->setChecked(true);
    Pulsante("SSConfigMessaggiZona")->click();
    EXPECT_TRUE(pannello->isHidden());
    EXPECT_FALSE(email->isHidden());
    Pulsante("SSConfigMessaggiZona")->click();
    Pulsante("cmdChiudiPNcfgMesszone")->click();
    EXPECT_TRUE(pannello->isHidden());
    EXPECT_FALSE(email->isHidden());
}

TEST_F(Form2Controlli, WhileTheEditorIsOpenTheMapDrawsTheEditedZonesLinkedNumber) {
    SitoCliente s = SitoPunti(0);
    s.ElencoZone[1].Attivo = true;
    s.ElencoZone[1].NumMappa = 1;
    s.ElencoZone[1].PosX = 300, s.ElencoZone[1].PosY = 300;
    Apri(s);
    QList<int> numeri;
    OsservaDisegni([&](const ChiamataDisegno& c) {
        if (c.procedura.startsWith(QLatin1String("Disegna_Zona"))) numeri << c.numero;
    });
    Box("txtZonaAssociata")->setText(QStringLiteral("9"));
    Valori().ZonaPosizionata = true;  // as after a placement
    ClienteStato().NumMappaAttiva = 1;
    form->Aggiorna_Immagine();
    EXPECT_TRUE(numeri.contains(9)) << "from the box, before any store";
}

}  // namespace
