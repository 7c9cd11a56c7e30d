// Each kind's records through the editor's page and back: a load shows every
// field in its control, a close with Yes stores it, and the customer file
// then holds what the records hold, also the bytes the editor does not use.
#include <functional>

#include "form2_fixture.h"

namespace {

class Form2Record : public Form2Fixture {
protected:
    // Element 2 of each kind, every field set to a value of its own.
    static SitoCliente Pieno(int icone = 1, int log = 1, int audio = 1) {
        SitoCliente s = SitoPunti(icone, log, audio);
        Dati_Zona_Oc& z = s.ElencoZone[2];
        z.Attivo = true;
        z.Descrizione = QStringLiteral("  Ingresso ");
        z.TestoCentrale = QStringLiteral(" ING");
        z.NumMappa = 2;
        z.PosY = 100.5f, z.PosX = 200.25f, z.Rotazione = 90, z.Zoom = -1;
        // The second end's rotation as the map derives it from the two ends
        // when it draws the zone (the map writes it back).
        z.PosY2 = 10, z.PosX2 = 20, z.Rotazione2 = 270, z.Zoom2 = 1;
        z.TipoIcona = 3, z.Settore = 5, z.NumeroAssociato = 7, z.BypassBloccoTastiera = 1;
        z.VisualizzaNumero = 0, z.IconaDoppia = true, z.BoxMessaggi = true;
        z.Riservato_22 = {1, 2, 3, 4};
        z.Note = QStringLiteral("nota ");
        z.Riservato_24 = QStringLiteral("r");
        z.AzioniAudio.SuAllarme = true, z.AzioniAudio.SuEsclusione = true, z.AzioniAudio.Riservato_0[3] = 9;
        z.AzioniLog.SuStato = true, z.AzioniLog.SuEsclusione = true, z.AzioniLog.IncludiInEmail = 1;
        z.AzioniLog.Riservato_21[0] = 7;
        z.AzioniTelecamera.TempoRegistrazione = 33, z.AzioniTelecamera.TelecameraAssociata = 3;
        z.AzioniTelecamera.RegistraSuAllarme = true, z.AzioniTelecamera.RegistraSuAttivazione = true;
        z.AzioniTelecamera.Riservato_18 = {5, 6};
        s.MessaggiZone[2].Byte = {1, 0, 1, 1, 0, 0, 1, 8, 9, 10, 11, 12, 13, 14, 15, 16};

        Dati_Zona_Oc& u = s.ElencoUscite[2];
        u.Attivo = true;
        u.Descrizione = QStringLiteral("Sirena ");
        u.TestoCentrale = QStringLiteral("kept");
        u.NumMappa = 3, u.PosY = 5, u.PosX = 6, u.Rotazione = 315, u.Zoom = 2, u.TipoIcona = 2;
        u.PosY2 = 1, u.PosX2 = 2, u.IconaDoppia = true, u.BoxMessaggi = true;
        u.NumeroAssociato = 5, u.BypassBloccoTastiera = 1, u.VisualizzaNumero = 1;
        u.Note = QStringLiteral("n");
        u.AzioniLog.SuStato = true, u.AzioniLog.SuAllarme = true, u.AzioniLog.IncludiInEmail = 1;
        u.AzioniAudio.SuStato = false, u.AzioniAudio.SuEsclusione = true;
        u.AzioniTelecamera.RegistraSuDisattivazione = true, u.AzioniTelecamera.RegistraSuStato = true;
        u.AzioniTelecamera.TempoRegistrazione = 180, u.AzioniTelecamera.TelecameraAssociata = 4;

        Dati_Telecamera& t = s.ElencoTelecamere[2];
        t.Attivo = true, t.NumMappa = 2, t.PosY = 7, t.PosX = 8, t.Rotazione = 135, t.Zoom = 2,
        t.TipoIcona = 1;
        t.Riservato_8 = {4};
        t.Collegamento.Indirizzo = QStringLiteral(" 10.0.0.1 ");
        t.Collegamento.Utente = QStringLiteral("admin");
        t.Collegamento.Password = QString();
        t.Collegamento.Riservato_3[2] = 6;
        t.VisualizzaNumero = 1;
        t.Riservato_12[5] = 3;
        t.Note = QStringLiteral("cam");
        s.ElencoTelecamereExtra[2].InviaClipEmail = 1;
        s.ElencoTelecamereExtra[2].Riservato_2[3] = 9;

        Dati_Punto_Accesso& p = s.ElencoPuntiAccesso[2];
        p.Attivo = true, p.NumMappa = 3, p.PosY = 9, p.PosX = 10, p.Rotazione = 270, p.Zoom = -2,
        p.TipoIcona = 2;
        p.Settore = 12, p.BypassBloccoTastiera = 1, p.VisualizzaNome = 0;
        p.Nome = QStringLiteral(" Porta");
        p.Riservato_16[100] = 5;
        p.AbilitaOFF = true, p.AbilitaAR = true, p.AbilitaON = true;
        return s;
    }

    // Opens the editor on the site, browses each page to element 2 and closes with Yes.
    void GiroConSi(
        const SitoCliente& s, long beepAttesi = 0, const std::function<void()>& controlla = [] {}) {
        Apri(s);
        AzzeraBeep();
        for (const char* numero : {"txtNumLinea", "txtNumOC", "txtNumCAM", "txtNumPA"})
            Box(numero)->setText(QStringLiteral("2"));
        EXPECT_EQ(Beep(), beepAttesi);
        controlla();
        ChiudiCon(QMessageBox::Yes);
        ASSERT_EQ(Editore(), nullptr);
        // The customer file gives back what the records hold.
        const QString file = FileCliente(QString::fromLatin1(kCliente));
        ASSERT_TRUE(ScriviFileCliente(file, Cliente()).ok);
        SitoCliente riletto;
        ASSERT_TRUE(LeggiFileCliente(file, riletto).ok);
        EXPECT_TRUE(riletto.ElencoZone[2] == Cliente().ElencoZone[2]);
        EXPECT_TRUE(riletto.MessaggiZone[2] == Cliente().MessaggiZone[2]);
        EXPECT_TRUE(riletto.ElencoUscite[2] == Cliente().ElencoUscite[2]);
        EXPECT_TRUE(riletto.ElencoTelecamere[2] == Cliente().ElencoTelecamere[2]);
        EXPECT_TRUE(riletto.ElencoTelecamereExtra[2] == Cliente().ElencoTelecamereExtra[2]);
        EXPECT_TRUE(riletto.ElencoPuntiAccesso[2] == Cliente().ElencoPuntiAccesso[2]);
    }
};

TEST_F(Form2Record, EveryFieldIsShownInItsControlAndStoredBackAsItWas) {
    const SitoCliente s = Pieno();
    GiroConSi(s, 0, [] {
        EXPECT_EQ(Box("txtStringaZona")->text(), QStringLiteral("  Ingresso "));
        EXPECT_EQ(Box("txtStringaZonaCentrale")->text(), QStringLiteral(" ING"));
        EXPECT_EQ(Box("txtNumMappa")->text(), QStringLiteral("2"));
        EXPECT_EQ(Box("txtZonaAssociata")->text(), QStringLiteral("7"));
        EXPECT_EQ(Box("txtCAMAssociata")->text(), QStringLiteral("3"));
        EXPECT_EQ(Box("TempoRecCam")->text(), QStringLiteral("33"));
        EXPECT_TRUE(Opzione("SSOption1", 2)->isChecked());
        EXPECT_TRUE(Opzione("SSOptionZoom", 3)->isChecked());
        struct Spuntata {
            const char* nome;
            bool attesa;
        };
        for (const Spuntata& c : {Spuntata{"chkZonaAttiva", true},
                                  {"chkBoxMessaggi", true},
                                  {"chkIconaDoppia", true},
                                  {"ChkVisNumZona", false},
                                  {"chkAudioAllarmeZona", true},
                                  {"chkAudioStatoZona", false},
                                  {"chkAudioEsclZona", true},
                                  {"chkLogAllarmeZona", false},
                                  {"chkLogStatoZona", true},
                                  {"chkLogEsclZona", true},
                                  {"chkCamAllarmeZona", true},
                                  {"chkCamStatoZona", false},
                                  {"chkInviaEmailEventiZona", true},
                                  {"chkvis_mess_zonaattiva", true},
                                  {"chkvis_mess_anomalia", false},
                                  {"chkvis_mess_disqualifica", true},
                                  {"chkvis_mess_soppravvivenza", true},
                                  {"chkvis_mess_lentisporche", false},
                                  {"chkvis_mess_battbassa", false},
                                  {"chkvis_mess_antimask", true},
                                  {"chkOCAttivo", true},
                                  {"chkLogStatoOC", true},
                                  {"chkAudioStatoOC", false},
                                  {"chkStatoOC_0", false},
                                  {"chkStatoOC_1", true},
                                  {"chkVisNome", true},
                                  {"chkbypassBloccoTast", true},
                                  {"chkEmailEventOC", true},
                                  {"chkCAMAttivo", true},
                                  {"ChkVisNumCAM", true},
                                  {"chkInviaMailVideoRec", true},
                                  {"chkPAAttivo", true},
                                  {"chkVisNomePA", false},
                                  {"chkbypassBloccoTastPA", true},
                                  {"chkAbilPA_0", true},
                                  {"chkAbilPA_1", false},
                                  {"chkAbilPA_2", true},
                                  {"chkAbilPA_3", false},
                                  {"chkAbilPA_4", true}})
            EXPECT_EQ(Spunta(c.nome)->isChecked(), c.attesa) << c.nome;
        EXPECT_EQ(Box("txtStringaOC")->text(), QStringLiteral("Sirena "));
        EXPECT_TRUE(Box("Text4")->text().isEmpty()) << "no record behind it";
        EXPECT_EQ(Box("txtOCAssociato")->text(), QStringLiteral("5"));
        EXPECT_EQ(Box("txtCAMAssociataOC")->text(), QStringLiteral("4"));
        EXPECT_EQ(Box("TempoRecCamOC")->text(), QStringLiteral("180"));
        EXPECT_TRUE(Opzione("SSOption", 7)->isChecked());
        EXPECT_TRUE(Opzione("SSOptionZoomOC", 2)->isChecked());
        EXPECT_EQ(Box("txtIPCam")->text(), QStringLiteral(" 10.0.0.1 "));
        EXPECT_EQ(Box("txtIDCam")->text(), QStringLiteral("admin"));
        EXPECT_EQ(Box("txtPWCam")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(Box("txtNoteCam")->text(), QStringLiteral("cam"));
        EXPECT_TRUE(Opzione("SSOptionRcam", 3)->isChecked());
        EXPECT_EQ(Box("TxtStringaPA")->text(), QStringLiteral(" Porta"));
        EXPECT_EQ(Box("txtNumPartAssociata")->text(), QStringLiteral("12"));
        EXPECT_TRUE(Opzione("SSOptionRPA", 6)->isChecked());
        EXPECT_TRUE(Opzione("SSOptionZoomPA", 4)->isChecked());
    });
    EXPECT_TRUE(Cliente().ElencoZone[2] == s.ElencoZone[2]);
    EXPECT_TRUE(Cliente().MessaggiZone[2] == s.MessaggiZone[2]);
    EXPECT_TRUE(Cliente().ElencoUscite[2] == s.ElencoUscite[2]);
    EXPECT_TRUE(Cliente().ElencoTelecamere[2] == s.ElencoTelecamere[2]);
    EXPECT_TRUE(Cliente().ElencoTelecamereExtra[2] == s.ElencoTelecamereExtra[2]);
    EXPECT_TRUE(Cliente().ElencoPuntiAccesso[2] == s.ElencoPuntiAccesso[2]);
}

// The cases that an option or a value outside the controls' choices changes.
TEST_F(Form2Record, OptionsAndValuesWithoutAControl) {
    struct Caso {
        const char* nome;
        int icone, log, audio;
        std::function<void(SitoCliente&)> prepara;
        std::function<void(SitoCliente&)> atteso;  // over the prepared site
        long beep;
    };
    const Caso casi[] = {
        {"icons off", 0, 1, 1, [](SitoCliente&) {},
         [](SitoCliente& s) {
             for (auto* e : {&s.ElencoZone[2], &s.ElencoUscite[2]}) e->Rotazione = e->Zoom = e->TipoIcona = 0;
             Dati_Telecamera& t = s.ElencoTelecamere[2];
             t.Rotazione = t.Zoom = t.TipoIcona = 0;
             Dati_Punto_Accesso& p = s.ElencoPuntiAccesso[2];
             p.Rotazione = p.Zoom = p.TipoIcona = 0;
         },
         0},
        // The checks then hold element 1's values; the flags are not touched.
        {"log and audio off", 1, 0, 0, [](SitoCliente&) {}, [](SitoCliente&) {}, 0},
        {"map 0: zones and outputs take 1 with a beep, cameras and access points without", 1, 1, 1,
         [](SitoCliente& s) {
             s.ElencoZone[2].IconaDoppia = false;  // drawn on map 1, shown, the map would turn its second end
             s.ElencoZone[2].NumMappa = 0;
             s.ElencoUscite[2].NumMappa = 0;
             s.ElencoTelecamere[2].NumMappa = 0;
             s.ElencoPuntiAccesso[2].NumMappa = 0;
         },
         [](SitoCliente& s) {
             s.ElencoZone[2].NumMappa = 1;
             s.ElencoUscite[2].NumMappa = 1;
             s.ElencoTelecamere[2].NumMappa = 1;
             s.ElencoPuntiAccesso[2].NumMappa = 1;
         },
         2},
        {"zoom 7 and rotation 30", 1, 1, 1,
         [](SitoCliente& s) {
             s.ElencoTelecamere[2].Zoom = 7;
             s.ElencoTelecamere[2].Rotazione = 30;
             s.ElencoPuntiAccesso[2].Zoom = 7;
             s.ElencoPuntiAccesso[2].Rotazione = 30;
             s.ElencoZone[2].Zoom = 7;
         },
         [](SitoCliente& s) {
             s.ElencoPuntiAccesso[2].Zoom = 2;
             s.ElencoPuntiAccesso[2].Rotazione = 0;
         },
         0},
        {"clip flag 2", 1, 1, 1, [](SitoCliente& s) { s.ElencoTelecamereExtra[2].InviaClipEmail = 2; },
         [](SitoCliente& s) { s.ElencoTelecamereExtra[2].InviaClipEmail = 0; }, 0},
        {"a single-ended zone keeps its second icon's fields", 1, 1, 1,
         [](SitoCliente& s) { s.ElencoZone[2].IconaDoppia = false; }, [](SitoCliente&) {}, 0},
        {"none of the flags set", 1, 1, 1,
         [](SitoCliente& s) {
             Dati_Zona_Oc& z = s.ElencoZone[2];
             z.Attivo = z.BoxMessaggi = z.IconaDoppia = false;
             Dati_Punto_Accesso& p = s.ElencoPuntiAccesso[2];
             p.AbilitaOFF = p.AbilitaAR = p.AbilitaON = false;
             p.AbilitaPE = p.AbilitaHO = true;
         },
         // An inactive zone takes the map of the zone shown before it.
         [](SitoCliente& s) { s.ElencoZone[2].NumMappa = s.ElencoZone[1].NumMappa; }, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SitoCliente s = Pieno(c.icone, c.log, c.audio);
        c.prepara(s);
        SitoCliente atteso = s;
        c.atteso(atteso);
        GiroConSi(s, c.beep);
        EXPECT_TRUE(Cliente().ElencoZone[2] == atteso.ElencoZone[2]);
        EXPECT_TRUE(Cliente().ElencoUscite[2] == atteso.ElencoUscite[2]);
        EXPECT_TRUE(Cliente().ElencoTelecamere[2] == atteso.ElencoTelecamere[2]);
        EXPECT_TRUE(Cliente().ElencoTelecamereExtra[2] == atteso.ElencoTelecamereExtra[2]);
        EXPECT_TRUE(Cliente().ElencoPuntiAccesso[2] == atteso.ElencoPuntiAccesso[2]);
        form.reset();
    }
}

}  // namespace
