// Every control of the settings window from the customer file and back: the
// load, the installer's edits, Yes, the panel's close, the main window's save
// and a new session on the saved file.
#include <QListWidget>
#include <QRadioButton>

#include "form2b_fixture.h"
#include "sito_impostazioni.h"

namespace {

class Form2bGiro : public Form2bFixture {};

struct Testo {
    const char* nome;
    const char* caricato;
    const char* nuovo;
};
struct Casella {
    const char* nome;
    bool caricata;
    bool nuova;
};

const Testo kTesti[] = {
    {"txtAccountTipo_0", "123123", "222333"},
    {"txtAccountTipo_1", "456456", "444555"},
    {"txtTempoSeqAuto", "200", "15"},
    {"txtAccountConnessione", "778899", "001122"},
    {"txtIP_KOVRA", "10.1.2.3", "192.168.001.010"},
    {"TxtNumPortKovra", "40000", "5000"},
    {"Txt_DNS_Name", "", "modulo.example.com"},
    {"txtConfigNum_0", "640", "12"},
    {"txtConfigNum_1", "17", "250"},
    {"txtConfigNum_2", "3", "0"},
    {"txtConfigNum_3", "250", "9"},
    {"txtConfigNum_4", "32", "4"},
    {"NumCodOpAbil", "2", "3"},
    {"CodiceOP_0", "111222", "111222"},
    {"StrCodiceOP_0", "Anna", "Anna Maria"},
    {"CodiceOP_1", "333444", "333444"},
    {"StrCodiceOP_1", "Bruno", "Bruno"},
    {"CodiceOP_2", "", "555666"},
    {"StrCodiceOP_2", "", "Carla"},
    {"EmailSistemaDisconesso", "a@example.com", "a2@example.com"},
    {"Emailsegnalazionetecnica", "b@example.com; c@example.com", "d@example.com"},
    {"EmailHostServer", "smtp.a.example.com", "smtp.b.example.com"},
    {"TxtPortaSMTP", "587", "465"},
    {"TxtUsernameSMTP", "utente", "altro"},
    {"TxtPasswordSMTP", "segreta", "nuova!pw"},
    {"TxtMittenteSMTP", "zub@example.com", "zub2@example.com"},
};
const Casella kCaselle[] = {
    {"chkAudioAttivo", true, false},
    {"chkBloccoTastiera", true, false},
    {"chkVisualizzaIcone", false, true},
    {"chkVistaNuovoAllarme", true, false},
    {"chkRST_STOP_ALLARMI", false, true},
    {"chkVisualizzaLog", true, false},
    {"chkSalvaLogEventi", false, true},
    {"chkConfig_0", true, false},
    {"chkConfig_1", false, true},
    {"chkConfig_2", true, false},
    {"chkTouchscreen", false, true},
    {"chkUsoSocket", true, false},
    {"chkabilitCmdPnSet", true, false},
    {"ChkAllarmeAudioDisconessione", false, true},
    {"ChkInviaEmailSistemaDisconesso", true, false},
    {"ChkEmailsegnalazionetec", false, true},
    {"chkEmailStatoSettore", true, false},
    {"chkEmailEventiTecnici", false, true},
    {"chkEmailFileReport", true, false},
    {"chkEmailFileAvi", false, true},
    {"chkReq_TLS_SSL", true, false},
};

SitoCliente SitoCaricato() {
    SitoCliente s = Form2bFixture::SitoDiProva();
    RiempiImpostazioni(s);
    return s;
}

// What the file holds after the edits of the tables.
SitoCliente SitoAtteso() {
    SitoCliente s = SitoCaricato();
    Dati_Cliente& m = s.MappaCliente;
    m.CodiciAccount[1] = QStringLiteral("222333");
    m.CodiceInstallatore = QStringLiteral("444555");
    m.CodiceConnessione = QStringLiteral("001122");
    m.AudioAttivo = 0;
    m.BloccoTastiera = 0;
    m.VisualizzaIcone = 1;
    m.VistaNuovoAllarme = 0;
    m.RST_STOP_ALLARMI = 1;
    m.VisualizzaLog = 0;
    m.SalvaLogEventi = 1;
    m.RotazioneMappeDopoAllarme = 0;
    m.LogonAutomatico = 1;
    m.RiconnessioneAutomatica = 0;
    m.Touchscreen = 1;
    m.TempoSeqAuto = 15;
    m.SettoriAssociati = 0b11100;  // sector 1 cleared, 2 and 4 chosen, 3 kept
    m.UsoSocket = 0;
    m.IndirizzoIP = {0, 192, 168, 1, 10};
    m.Port_IP_KOVRA = 5000;
    m.NomeDNS = QStringLiteral("modulo.example.com");
    m.NumZone = 12;
    m.NumUscite = 250;
    m.NumTelecamere = 0;
    m.NumPuntiAccesso = 9;
    m.NumRele = 4;
    m.ComandiPannelloSettori = 0;
    m.AllarmeAudioDisconnessione = 1;
    m.EmailSistemaDisconnesso = 0;
    m.IndirizziEmail[1] = QStringLiteral("a2@example.com");
    m.EmailSegnalazioneTecnica = 1;
    m.IndirizziEmail[2] = QStringLiteral("d@example.com");
    m.EmailStatoSettore = 0;
    m.EmailEventiTecnici = 1;
    m.EmailFileReport = 0;
    m.EmailFileAvi = 1;
    s.ImpostazioniEmail = {QStringLiteral("smtp.b.example.com"),
                           QStringLiteral("465"),
                           QStringLiteral("altro"),
                           QStringLiteral("nuova!pw"),
                           QStringLiteral("zub2@example.com"),
                           1};
    s.CodiciOperatore.NumCodici = 3;
    s.CodiciOperatore.Nomi[1] = QStringLiteral("Anna Maria");
    s.CodiciOperatore.Codici[3] = QStringLiteral("555666");
    s.CodiciOperatore.Nomi[3] = QStringLiteral("Carla");
    return s;
}

TEST_F(Form2bGiro, EveryControlLoadsIsStoredWithYesSavedAndLoadedAgain) {
    Apri(SitoCaricato());
    const auto confronta = [this](bool nuovi) {
        for (const Testo& t : kTesti)
            EXPECT_EQ(E(QLatin1String(t.nome))->text(), QLatin1String(nuovi ? t.nuovo : t.caricato))
                << t.nome;
        for (const Casella& c : kCaselle)
            EXPECT_EQ(K(QLatin1String(c.nome))->isChecked(), nuovi ? c.nuova : c.caricata) << c.nome;
        EXPECT_TRUE(C<QRadioButton>("TipoLink_0")->isChecked());
        const bool attese[2][4] = {{true, false, true, false}, {false, true, true, true}};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(C<QListWidget>(Nome("listaSettoreAssociato", k))->item(0)->isSelected(),
                      attese[nuovi][k])
                << k;
    };
    confronta(false);
    EXPECT_EQ(f2b->windowTitle(), Msg(48) + QStringLiteral(" - ") + Msg(107));

    for (const Testo& t : kTesti) E(QLatin1String(t.nome))->setText(QLatin1String(t.nuovo));
    for (const Casella& c : kCaselle) K(QLatin1String(c.nome))->setChecked(c.nuova);
    for (int k : {0, 1, 3}) {
        QListWidgetItem* voce = C<QListWidget>(Nome("listaSettoreAssociato", k))->item(0);
        voce->setSelected(!voce->isSelected());
    }
    Chiudi(QMessageBox::Yes);
    EXPECT_EQ(form->ContestoForm2b().Finestra(), nullptr);
    EXPECT_TRUE(form->ConfigurazioneModificata);
    ChiudiPannelloESalva();

    const SitoCliente atteso = SitoAtteso();
    const SitoCliente letto = SuDisco();
    EXPECT_TRUE(letto.MappaCliente == atteso.MappaCliente);
    EXPECT_EQ(letto.ImpostazioniEmail, atteso.ImpostazioniEmail);
    EXPECT_EQ(letto.CodiciOperatore, atteso.CodiciOperatore);
    EXPECT_EQ(letto.ElencoZone, atteso.ElencoZone) << "nothing else changes";
    EXPECT_EQ(ClienteStato().StrIP_KOVRA, QStringLiteral("192.168.1.10")) << "from the stored bytes";

    // A new session on the saved file shows the stored values.
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Avvia(Riga("444555")), EsitoAvvio::Avviato);
    RiApri();
    EXPECT_EQ(E("txtIP_KOVRA")->text(), QStringLiteral("192.168.1.10")) << "shown from the stored bytes";
    E("txtIP_KOVRA")->setText(QStringLiteral("192.168.001.010"));
    confronta(true);
}

}  // namespace
