// The display pass on a real link, the real map chain over a recording map
// area, real files in a fresh program folder and manual time.
#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <array>
#include <map>

#include "banco_console.h"
#include "support/temp_program_folder.h"
#include "zub/console/blocco_stato_sistema.h"
#include "zub/console/email_mittente.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/console/vista_display.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/stato_sistema_x.h"
#include "zub/maps/catena_mappe.h"
#include "zub/maps/stato_mappe.h"

namespace {

const QString kReport = QStringLiteral("CLIENTE/C123456/Report/");

class MappeRegistrate : public VistaCatenaMappe, public VistaCatenaSequenza {
public:
    void VisibileMappa(int n, bool v) override { visibile[n] = v; }
    void PosizionaMappa(int, double, double, int, int) override {}
    void ColoreTestoCmdMappa(int k, const QColor& c) override { colore[k] = c; }
    void VisibileCmdtmrsequenza(bool v) override { sequenza = v; }
    std::array<bool, kMaxMappe + 1> visibile{};
    std::map<int, QColor> colore;
    bool sequenza = false;
};

class DisplayRegistrato : public VistaDisplay {
public:
    void DisplayOffLine() override { ++offLine; }
    void AbilitaCmdrefresh(bool a) override { refresh = a; }
    void ImpostaUtente(const QString& t) override { utente = t; }
    void SfondoRossoSSCommand0() override {}
    void AvviaTmrDatiManager() override { ++datiManager; }
    void ConnessioneOnLine() override {}
    void ColoreRele(int, bool) override {}
    void ColoreSirena(int, bool) override {}
    void TestoSettoreClassico(int k, const QString& t) override { settore[k] = t; }
    void NomeSettoreClassico(int, const QString&) override {}
    void ColoreSettoreClassico(int, bool) override {}
    void StatoSettoreX(int k, const QString& p, bool) override { settore[k] = p; }
    void AttenzioneSSPnInfoA(bool a) override { infoA = a; }
    void VoceUscita(int k, bool rele, bool attenzione) override { voci[k] = {rele, attenzione}; }
    void MostraStatoSistema(const BloccoStatoSistema& b) override { blocco = b; }
    void LineeTelefoniche(const QString& tensione, const QString& credito, int segnale, bool guastoPSTN,
                          bool guastoGSM) override {
        linee = tensione + u'|' + credito + u'|' + QString::number(segnale) + u'|' +
                QString::number(guastoPSTN) + QString::number(guastoGSM);
    }
    int offLine = 0, datiManager = 0;
    bool infoA = false;
    std::map<int, std::pair<bool, bool>> voci;
    BloccoStatoSistema blocco;
    QString linee;
    bool refresh = false;
    QString utente;
    std::map<int, QString> settore;
};

class PassaggioDisplayTest : public BancoConsole {
protected:
    PassaggioDisplayTest() {
        TempoZub::ImpostaDataOra(QDateTime(QDate(2024, 3, 9), QTime(23, 59, 59)));
        // Blanks on either side of the messages show in the lines and phrases.
        TestiZub().Imposta(110, QStringLiteral("S110"));
        TestiZub().Imposta(111, QStringLiteral("A111"));
        TestiZub().Imposta(112, QStringLiteral("D112"));
        ClienteStato().NumMappaAttiva = 1;
        m().TipoLink = Protocollo_X;
        m().NumMappe = 6;
        for (int n = 1; n <= 6; ++n) m().Mappe[n].NomeFile = QStringLiteral("m%1.bmp").arg(n);
        m().NumZone = 10;
        cartella.write(kReport + QStringLiteral(".keep"), {});
        Collega();
        catena = std::make_unique<CatenaMappe>(mappe, VistaCatena{area, area}, [] {});
        console->ImpostaVistaDisplay(&display);
        console->ImpostaCatena(catena.get(), &fonie);
        Accendi();
    }
    ~PassaggioDisplayTest() override { Scollega(); }
    StatoTabelle& t() { return link->Tabelle(); }
    void Settori(std::initializer_list<uint8_t> settori) {
        StatoCliente& st = ClienteStato();
        st.NumSettoriAbilitati = 0;
        for (uint8_t s : settori) st.ElencoSettoriAbilitati[++st.NumSettoriAbilitati] = s;
    }
    void Pass() { console->Timer1_Timer(); }

    MappeRegistrate area;
    DisplayRegistrato display;
    ZubTimer fonie{QStringLiteral("TmrRiproduzioneFonie"), 1, true};
    std::unique_ptr<CatenaMappe> catena;
};

TEST_F(PassaggioDisplayTest, SettoreXRigaFraseEGettone) {
    struct Caso {
        const char* nome;
        uint8_t stato;
        const char* riga;  // after "> 23:59:59 - "
        const char* frase;
        const char* gettone;
        const char* etichetta;
        bool clearScreen;
    };
    const Caso casi[] = {
        {"", 2, "S110 3 A111 AREA", " S110 3 A111  AREA . ", "-SAR3;", "AR", true},
        {"", 4, "S110 3 D112", " S110 3 D112 . ", "-SOFF3;", "OFF", false},
        {"Ingresso", 1, "Ingresso A111 HOME", " Ingresso A111  HOME . ", "-SHO3;", "HO", true},
        {"", 7, "", "", "-S", "", false},
    };
    Settori({3});
    m().SalvaLogEventi = 1;
    m().AudioSettori[3] = 1;
    const QString log = kReport + QStringLiteral("r240309.log");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        m().NomiSettori[3] = QString::fromUtf8(c.nome);
        t().stato_settori_prec[3] = c.stato == 4 ? 2 : 4;
        t().stato_settori[3] = c.stato;
        link->Stato().AttivaClearScreen = false;
        mappe.tmpAudioStringa_3.clear();
        display.settore.clear();
        const qsizetype prima = cartella.read(log).size();
        Pass();
        const QByteArray riga = *c.riga ? "> 23:59:59 - " + QByteArray(c.riga) + "\r\n" : QByteArray();
        EXPECT_EQ(cartella.read(log).mid(prima), riga);
        EXPECT_EQ(mappe.tmpAudioStringa_3, QString::fromUtf8(c.frase));
        EXPECT_EQ(mappe.StatoSettoriManager, QString::fromUtf8(c.gettone));
        EXPECT_EQ(display.settore[2], QString::fromUtf8(c.etichetta));
        if (*c.etichetta) {
            EXPECT_EQ(mappe.DidascaliaStatoSettore[2], QString::fromUtf8(c.etichetta));
        }
        EXPECT_EQ(link->Stato().AttivaClearScreen, c.clearScreen);
        EXPECT_EQ(mappe.SettoreAcceso, c.stato <= 3);
    }
}

TEST_F(PassaggioDisplayTest, UnaFraseXSiAccodaAllaPrecedente) {
    Settori({1, 2});
    m().AudioSettori[1] = m().AudioSettori[2] = 1;
    t().stato_settori_prec[1] = t().stato_settori_prec[2] = 4;
    t().stato_settori[1] = 1;
    t().stato_settori[2] = 4;
    t().stato_settori_prec[2] = 0;
    Pass();
    EXPECT_EQ(mappe.tmpAudioStringa_3, QStringLiteral(" S110 1 A111  HOME .  .  S110 2 D112 . "));
    EXPECT_EQ(mappe.StatoSettoriManager, QStringLiteral("-SHO1;OFF2;"));
}

// A damaged customer file may list sectors that do not exist: they are skipped.
TEST_F(PassaggioDisplayTest, SettoriFuoriTabellaSaltati) {
    Settori({0, 3, 65, 200});
    t().stato_settori[3] = 2;
    Pass();
    EXPECT_EQ(mappe.StatoSettoriManager, QStringLiteral("-SAR3;"));
    EXPECT_EQ(display.settore.size(), 1u);
}

TEST_F(PassaggioDisplayTest, LeRigheDeiSettoriVannoNelRegistroENellaEmail) {
    Settori({3});
    m().SalvaLogEventi = 1;
    m().EmailStatoSettore = 1;
    m().IndirizziEmail[2] = QStringLiteral("a@b");
    t().stato_settori_prec[3] = 4;
    t().stato_settori[3] = 2;
    Pass();
    const QByteArray riga = "> 23:59:59 - S110 3 A111 AREA";
    // Once from the sink, once more in the mail text block.
    EXPECT_EQ(cartella.read(kReport + QStringLiteral("r240309.log")), riga + "\r\n\n" + riga + "\r\n");
    ASSERT_EQ(console->DestinatarioEmail, QStringLiteral("a@b"));
    EXPECT_EQ(console->OggettoEmail, QStringLiteral("M244"));
    EXPECT_EQ(console->CorpoEmail, u'\n' + QString::fromLatin1(riga));
}

TEST_F(PassaggioDisplayTest, EmailEventiScartataSenzaChiocciola) {
    struct Caso {
        uint8_t statoSettore, tecnici;
        const char* indirizzo;
        bool inviata;
    };
    const Caso casi[] = {{0, 0, "a@b", false}, {1, 0, "ab", false}, {0, 1, "a@b", true}, {1, 0, "", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.indirizzo);
        m().EmailStatoSettore = c.statoSettore;
        m().EmailEventiTecnici = c.tecnici;
        m().IndirizziEmail[2] = QString::fromUtf8(c.indirizzo);
        console->DestinatarioEmail.clear();
        mappe.TestoEmail = QStringLiteral("\nriga");
        Pass();
        EXPECT_TRUE(mappe.TestoEmail.isEmpty());
        EXPECT_EQ(!console->DestinatarioEmail.isEmpty(), c.inviata);
    }
}

TEST_F(PassaggioDisplayTest, RegistroDelGiornoPrimaConsegnatoUnaVoltaDopoMezzanotte) {
    m().SalvaLogEventi = 1;
    m().EmailFileReport = 1;
    m().IndirizziEmail[2] = QStringLiteral("a@b");
    cartella.write(kReport + QStringLiteral("r240309.log"), "ieri\r\n");
    // As ON LINE leaves it: nothing is mailed after start-up.
    link->Stato().NomeFileLogPrecedente = QStringLiteral("r240309.log");
    Pass();
    EXPECT_TRUE(console->EmailAllegatiInAttesa.empty());
    TempoZub::Avanza(2000);
    Pass();
    Pass();
    const ServiziConsoleMinimi::EmailAllegato atteso{QStringLiteral("a@b"), QStringLiteral("M266"),
                                                     QStringLiteral("M266"),
                                                     cartella.file(kReport + QStringLiteral("r240309.log"))};
    ASSERT_EQ(console->EmailAllegatiInAttesa.size(), 1u);
    EXPECT_EQ(console->EmailAllegatiInAttesa[0], atteso);
    EXPECT_EQ(link->Stato().NomeFileLogPrecedente, QStringLiteral("r240310.log"));
    EXPECT_TRUE(QFile::exists(cartella.file(kReport + QStringLiteral("r240310.log"))));
}

TEST_F(PassaggioDisplayTest, SenzaRegistroNessunaEmailDelGiorno) {
    m().SalvaLogEventi = 0;
    m().EmailFileReport = 1;
    cartella.write(kReport + QStringLiteral("r240309.log"), "ieri\r\n");
    link->Stato().NomeFileLogPrecedente = QStringLiteral("r240309.log");
    TempoZub::Avanza(2000);
    Pass();
    EXPECT_TRUE(console->EmailAllegatiInAttesa.empty());
}

// Alarms on maps 3 and 5 with map 1 shown: one pass takes both, and map 5 shows alone.
TEST_F(PassaggioDisplayTest, DueRiconoscimentiLascianoUnaSolaMappa) {
    Settori({1, 2});
    for (int z : {2, 4}) {
        Cliente().ElencoZone[z].Attivo = true;
        t().stato_allarme_zone[z] = 1;
    }
    Cliente().ElencoZone[2].NumMappa = 3;
    Cliente().ElencoZone[4].NumMappa = 5;
    area.visibile[1] = true;
    Pass();
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 5);
    EXPECT_EQ(mappe.NumMappaPrecedente, 3);
    EXPECT_EQ(t().stato_allarme_zone_prec[2], 1);
    EXPECT_EQ(t().stato_allarme_zone_prec[4], 1);
    for (int n = 1; n <= kMaxMappe; ++n) EXPECT_EQ(area.visibile[n], n == 5) << n;
    EXPECT_EQ(area.colore[4], QColor(255, 0, 0));
    EXPECT_EQ(area.colore[0], QColor(0, 128, 128));
    EXPECT_EQ(mappe.StatoAllarmeManager, QStringLiteral("-A2"));
    EXPECT_TRUE(catena->Timer3->isEnabled());
}

TEST_F(PassaggioDisplayTest, RiconoscimentoSecondoICasi) {
    struct Caso {
        int settori;
        int mappa;
        bool riconosciuto, timer3;
    };
    const Caso casi[] = {{1, 1, true, false}, {0, 3, false, false}, {1, 3, true, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.mappa);
        Settori({});
        if (c.settori) Settori({1});
        ClienteStato().NumMappaAttiva = 1;
        mappe.NumMappaPrecedente = 0;
        mappe.StatoAllarmeManager.clear();
        catena->Timer3->setEnabled(false);
        Cliente().ElencoZone[2].Attivo = true;
        Cliente().ElencoZone[2].NumMappa = static_cast<uint8_t>(c.mappa);
        t().stato_allarme_zone[2] = 1;
        t().stato_allarme_zone_prec[2] = 0;
        Pass();
        EXPECT_EQ(t().stato_allarme_zone_prec[2], c.riconosciuto ? 1 : 0);
        EXPECT_EQ(mappe.StatoAllarmeManager == u"-A2", c.riconosciuto);
        EXPECT_EQ(catena->Timer3->isEnabled(), c.timer3);
    }
}

TEST_F(PassaggioDisplayTest, SenzaSequenzaIlSaltoNonLaTocca) {
    Settori({1});
    m().TempoSeqAuto = 0;
    catena->tmrSequenzaAutomatica->setEnabled(true);
    Cliente().ElencoZone[2].Attivo = true;
    Cliente().ElencoZone[2].NumMappa = 3;
    t().stato_allarme_zone[2] = 1;
    Pass();
    EXPECT_TRUE(catena->tmrSequenzaAutomatica->isEnabled());
    EXPECT_FALSE(area.sequenza);
}

TEST_F(PassaggioDisplayTest, IlSettimoPassaggioFermoRiavviaIlPoll) {
    ZubTimer* schedule = link->Timer().TmrScheduleX;
    schedule->setEnabled(false);
    for (int n = 1; n <= 6; ++n) Pass();
    EXPECT_FALSE(schedule->isEnabled());
    Pass();
    EXPECT_TRUE(schedule->isEnabled());
    EXPECT_TRUE(link->Stato().InizioSchedulazioneASK);
    EXPECT_EQ(link->Stato().ContatoreAttesaScheduleX, 0);
    schedule->setEnabled(false);
}

TEST_F(PassaggioDisplayTest, GettoniOffLineEOnLine) {
    link->Stato().Dlogin = OKTAR_RST;
    Pass();
    EXPECT_EQ(mappe.StatoLinkManager + mappe.StatoAllarmeManager + mappe.StatoZoneManager +
                  mappe.StatoSettoriManager,
              QStringLiteral("-L0-A0-Z0-S"));
    EXPECT_EQ(display.offLine, 1);
    EXPECT_EQ(display.datiManager, 1);
    link->Stato().Dlogin = OKTAR_SET;
    Pass();
    EXPECT_EQ(mappe.StatoLinkManager, QStringLiteral("-L1"));
    EXPECT_EQ(mappe.StatoZoneManager, QStringLiteral("-Z1"));
    EXPECT_EQ(display.utente, QStringLiteral("UTENTE 1"));
    EXPECT_TRUE(display.refresh);
    EXPECT_EQ(display.datiManager, 2);
    mappe.StatoZoneManager = QStringLiteral("-Z2");
    Pass();
    EXPECT_EQ(mappe.StatoZoneManager, QStringLiteral("-Z2"));
}

// Relay items, the info panel, the block of the chosen item and the line lamps
// follow the panel at every pass on line; nothing of them off line.
TEST_F(PassaggioDisplayTest, VociUsciteBloccoELinee) {
    StatoSistemaX& sis = link->Sistema();
    t().stato_rele[1] = 1;  // the panel's own relay: item 0
    t().stato_rele[6] = 2;  // not exactly 1: off
    sis.Periferica(2).stato_ATTENZIONE[5] = 1;
    sis.Periferica(0).stato_ATTENZIONE[0] = 1;
    sis.Periferica(2).stato_COND[2][3] = 1;
    sis.stato_TENS_PSTN = QStringLiteral("48,7 V");
    sis.stato_CREDITO_GSM = QStringLiteral("nn,nn €");
    sis.stato_SEGNALE_GSM = -5;
    sis.stato_GUASTO_PSTN = 1;
    sis.stato_GUASTO_GSM = 2;
    sis.stato_GUASTO_GSM_mem = 1;
    mappe.UscitaSelezionata = 3;

    link->Stato().Dlogin = OKTAR_RST;
    Pass();
    EXPECT_TRUE(display.voci.empty());
    EXPECT_TRUE(display.linee.isEmpty());

    link->Stato().Dlogin = OKTAR_SET;
    Pass();
    ASSERT_EQ(display.voci.size(), 33u);
    EXPECT_EQ(display.voci[0], std::make_pair(true, true));
    EXPECT_EQ(display.voci[5], std::make_pair(false, true));
    EXPECT_EQ(display.voci[6], std::make_pair(false, false));
    EXPECT_FALSE(display.infoA);  // flags alone are no attention text
    EXPECT_EQ(display.blocco.Titolo, QStringLiteral("M185 3"));
    EXPECT_EQ(display.blocco.AC, std::optional<bool>(true));
    EXPECT_EQ(display.linee, QStringLiteral("48,7 V|nn,nn €|0|10"));
    EXPECT_EQ(sis.stato_GUASTO_PSTN_mem, 1);
    EXPECT_EQ(sis.stato_GUASTO_GSM_mem, 0);

    sis.Periferica(5).stato_ATTENZIONE_STRINGA[32] = QStringLiteral("x");
    sis.stato_SEGNALE_GSM = 17;
    Pass();
    EXPECT_TRUE(display.infoA);
    EXPECT_EQ(display.linee, QStringLiteral("48,7 V|nn,nn €|17|10"));
}

TEST_F(PassaggioDisplayTest, SettoreClassico) {
    struct Caso {
        uint8_t stato, prec;
        const char* etichetta;
        const char* frase;
    };
    const Caso casi[] = {
        {2, 0, "SET  0 HO", " .. S110 0A111 HOME"},
        {0, 2, "SET  0 OFF", " .. S110 0 D112"},
        {5, 0, "", ""},
    };
    m().TipoLink = Protocollo_Classico;
    m().AudioSettori[0] = 1;
    m().SalvaLogEventi = 1;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.etichetta);
        t().stato_settori[1] = c.stato;
        t().stato_settori_prec[1] = c.prec;
        mappe.tmpAudioStringa_3.clear();
        display.settore.clear();
        Pass();
        EXPECT_EQ(display.settore[0], QString::fromUtf8(c.etichetta));
        EXPECT_EQ(mappe.tmpAudioStringa_3, QString::fromUtf8(c.frase));
        EXPECT_EQ(mappe.SettoreAcceso, c.stato != 0);
    }
    EXPECT_EQ(cartella.read(kReport + QStringLiteral("r240309.log")),
              "> 23:59:59 - S110 0 A111 HOME\r\n> 23:59:59 - S110 0D112\r\n");
}

}  // namespace
