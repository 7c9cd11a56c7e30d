// Outputs, cameras, access points and two-ended zones in the refresh pass.
#include <gtest/gtest.h>

#include <QDateTime>

#include "banco_passaggio.h"
#include "zub/frame/cliente_file.h"
#include "zub/link/codici_protocollo.h"

using passaggio::Banco;

namespace {

const QString kOra = QStringLiteral("10:20:30");

Dati_Zona_Oc& U(int i) { return Cliente().ElencoUscite[static_cast<std::size_t>(i)]; }
Dati_Punto_Accesso& PA(int i) { return Cliente().ElencoPuntiAccesso[static_cast<std::size_t>(i)]; }

void Ora() { TempoZub::ImpostaDataOra(QDateTime(QDate(2024, 5, 6), QTime(10, 20, 30))); }

// The journal line of a switch of output i.
QString RigaUscita(int i, const QString& d) {
    return QStringLiteral("> ") + kOra + QStringLiteral(" - M160 M161  %1 -> ").arg(i) + d + u' ';
}

std::vector<ChiamataDisegno> Di(const std::vector<ChiamataDisegno>& d, const QString& procedura) {
    std::vector<ChiamataDisegno> r;
    for (const ChiamataDisegno& c : d)
        if (c.procedura == procedura) r.push_back(c);
    return r;
}

// The points editor placing zone 2.
class CampiZona : public CampiPosizionamento {
public:
    QString txtConfigNum(int indice) const override { return QString::number(indice == 0 ? 10 : 4); }
    QString txtNumLinea() const override { return QStringLiteral("2"); }
    QString txtNumOC() const override { return {}; }
    QString txtNumCAM() const override { return {}; }
    QString txtNumPA() const override { return {}; }
    QString txtZonaAssociata() const override { return {}; }
    QString txtOCAssociato() const override { return {}; }
    QString txtNumPartAssociata() const override { return {}; }
};

}  // namespace

// Every change is reported once, whatever its size; the twin follows with every flag off.
TEST(UscitePassaggio, EachSwitchIsReportedOnceAndTheTwinFollows) {
    Banco b;
    Ora();
    b.m().NumZone = 0;
    b.m().VisualizzaLog = 1;
    b.stato.Report_Aperto = true;
    U(2).Attivo = true;
    U(2).Descrizione = QStringLiteral("Luce");
    U(2).AzioniLog.SuStato = true;
    U(3).Attivo = true;  // no flag
    b.Login();
    for (const uint8_t v : {uint8_t(1), uint8_t(1), uint8_t(0x81), uint8_t(0), uint8_t(0)}) {
        SCOPED_TRACE(int(v));
        b.vista.List1.clear();
        const bool cambia = b.t().stato_oc[2] != v;
        b.t().stato_oc[2] = v;
        b.t().stato_oc[3] = v;
        b.Passaggio();
        EXPECT_EQ(b.t().stato_oc_prec[2], v);
        EXPECT_EQ(b.t().stato_oc_prec[3], v);
        EXPECT_EQ(b.vista.List1, cambia ? QStringList{RigaUscita(2, QStringLiteral("Luce"))} : QStringList{});
    }
    // An output out of use keeps its twin.
    U(3).Attivo = false;
    b.t().stato_oc[3] = 1;
    b.Passaggio();
    EXPECT_EQ(b.t().stato_oc_prec[3], 0);
}

// The camera is chosen by the old value; no camera still leaves the line and the phrase.
TEST(UscitePassaggio, TheOldValueChoosesTheCamera) {
    struct Caso {
        uint8_t prima, dopo;
        bool attivazione, disattivazione;
        int16_t telecamera;
        bool registra;
    };
    const Caso casi[] = {
        {0, 1, true, false, 2, true},  {1, 0, false, true, 2, true},  {2, 0, true, true, 2, false},
        {0, 1, false, true, 2, false}, {1, 0, true, false, 2, false}, {0, 1, true, false, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << int(c.prima) << " -> " << int(c.dopo) << " camera " << c.telecamera);
        Banco b;
        Ora();
        b.m().AudioAttivo = 1;
        b.m().SalvaLogEventi = 1;
        Dati_Zona_Oc& u = U(4);
        u.Attivo = true;
        u.AzioniLog.SuStato = true;
        u.AzioniAudio.SuStato = true;
        u.AzioniTelecamera.RegistraSuAttivazione = c.attivazione;
        u.AzioniTelecamera.RegistraSuDisattivazione = c.disattivazione;
        u.AzioniTelecamera.TelecameraAssociata = c.telecamera;
        u.AzioniTelecamera.TempoRegistrazione = 12;
        Cliente().ElencoTelecamere[2].Attivo = true;
        b.t().stato_oc_prec[4] = c.prima;
        b.t().stato_oc[4] = c.dopo;
        b.Login();
        b.Passaggio();
        ASSERT_EQ(b.oculo.avvii.size(), c.registra ? 1u : 0u);
        EXPECT_EQ(b.vista.SSCommand5Rosso, c.registra ? 1 : 0);
        if (c.registra) {
            EXPECT_TRUE(b.oculo.avvii[0].contains(QStringLiteral("-n2")));
            EXPECT_TRUE(b.oculo.avvii[0].contains(QStringLiteral("-t12")));
        }
        EXPECT_TRUE(b.cartella.read(passaggio::kReport + QStringLiteral("r240506.log"))
                        .contains(RigaUscita(4, QString()).toLatin1()));
        EXPECT_EQ(b.stato.AudioStringa.toStdString(), " .. M160M161 .");
    }
}

// The phrase by its six forms, output 1's number spoken by message 162; the line the same both ways.
TEST(UscitePassaggio, ThePhraseTakesOneOfSixForms) {
    struct Caso {
        int i;
        uint8_t visualizza;
        const char* descrizione;
        const char* frase;
    };
    const Caso casi[] = {
        {1, 1, "Cancello", " .. M160,M162,M161 ..,Cancello"},
        {12, 1, "Cancello", " .. M160, 12,M161 ..,Cancello"},
        {1, 1, "", " .. M160,M162,M161 ."},
        {12, 1, "", " .. M160, 12,M161 ."},
        {1, 0, "Cancello", " .. M160M161 ..,Cancello"},
        {12, 2, "", " .. M160M161 ."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.frase);
        for (const uint8_t v : {uint8_t(1), uint8_t(0)}) {
            Banco b;
            Ora();
            b.m().NumUscite = 12;
            b.m().AudioAttivo = 1;
            b.m().VisualizzaLog = 1;
            b.stato.Report_Aperto = true;
            Dati_Zona_Oc& u = U(c.i);
            u.Attivo = true;
            u.Descrizione = QString::fromLatin1(c.descrizione);
            u.VisualizzaNumero = c.visualizza;
            u.NumeroAssociato = 5;  // the phrase still names the output's own number
            u.AzioniAudio.SuStato = true;
            u.AzioniLog.SuStato = true;
            u.AzioniLog.IncludiInEmail = 1;
            b.t().stato_oc_prec[c.i] = v ? 0 : 1;
            b.t().stato_oc[c.i] = v;
            b.Login();
            b.Passaggio();
            EXPECT_EQ(b.stato.AudioStringa.toStdString(), c.frase);
            const QString riga = RigaUscita(c.i, QString::fromLatin1(c.descrizione));
            EXPECT_EQ(b.vista.List1, QStringList{riga});
            EXPECT_EQ(b.stato.TestoEmail, u'\n' + riga);
            EXPECT_EQ(b.stato.TmpStringaSegnalazioni, riga);
        }
    }
}

// The mark: not placed is never drawn; a linked output shows its number, drawn on by the state
// of the output it shows as an icon and by its own as a symbol.
TEST(UscitePassaggio, TheMarkOfALinkedOutput) {
    struct Caso {
        uint8_t propria, associata;
        int16_t icone;
        std::vector<int> stati;
    };
    const Caso casi[] = {
        {0, 1, 1, {1, 2}}, {1, 0, 1, {1}}, {1, 0, 0, {0, 1}}, {0, 1, 0, {0}}, {2, 2, 0, {0}}, {2, 2, 1, {1}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << "own " << int(c.propria) << " linked " << int(c.associata) << " icons " << c.icone);
        Banco b;
        b.m().VisualizzaIcone = c.icone;
        Banco::Posa(U(7), 1500, 1600);
        U(7).NumeroAssociato = 3;
        Banco::Posa(U(1), 0, 900);  // at the left edge: not placed
        Banco::Posa(U(2), 900, 1000, 2);
        b.t().stato_oc[7] = c.propria;
        b.t().stato_oc[3] = c.associata;
        b.Login();
        b.Passaggio();
        const auto d = Di(
            b.disegni, c.icone ? QStringLiteral("Disegna_Uscita") : QStringLiteral("Disegna_Uscita_Simbolo"));
        ASSERT_EQ(d.size(), c.stati.size());
        for (std::size_t k = 0; k < d.size(); ++k) {
            EXPECT_EQ(d[k].numero, 3);
            EXPECT_EQ(d[k].stato, c.stati[k]);
            EXPECT_EQ(d[k].X, 1500);
        }
    }
    // A linked number outside 1 to 250 is no link.
    Banco b;
    Banco::Posa(U(7), 1500, 1600);
    U(7).NumeroAssociato = 251;
    b.Login();
    b.Passaggio();
    ASSERT_FALSE(b.disegni.empty());
    EXPECT_EQ(b.disegni[0].numero, 7);
}

// The report merges once per output, active or not, once an output line was written.
TEST(UscitePassaggio, TheReportMergesForEveryOutputAfterALine) {
    Banco b;
    b.m().NumZone = 0;
    b.m().VisualizzaLog = 1;
    b.stato.Report_Aperto = true;
    U(3).Attivo = true;
    U(3).AzioniLog.SuStato = true;
    b.t().stato_oc[3] = 1;
    b.Login();
    b.Passaggio();
    EXPECT_EQ(b.vista.AggiornamentiReport, 6);  // outputs 3 to 8
}

// Cameras: in use, on the shown map and placed; state 0 as icons, 1 as symbols.
TEST(PuntiAccessoPassaggio, CamerasOfTheShownMap) {
    for (const int16_t icone : {int16_t(1), int16_t(0)}) {
        Banco b;
        b.m().VisualizzaIcone = icone;
        const auto posa = [](int i, float x, float y, uint8_t mappa, bool attiva) {
            Dati_Telecamera& c = Cliente().ElencoTelecamere[static_cast<std::size_t>(i)];
            c.Attivo = attiva;
            c.NumMappa = mappa;
            c.PosX = x;
            c.PosY = y;
        };
        posa(1, 300, 400, 1, true);
        posa(2, 300, 400, 1, false);
        posa(3, 300, 400, 2, true);
        posa(4, 0, 400, 1, true);
        b.Login();
        b.Passaggio();
        const auto d = Di(b.disegni, icone ? QStringLiteral("Disegna_Telecamera")
                                           : QStringLiteral("Disegna_Telecamera_Simbolo"));
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].numero, 1);
        EXPECT_EQ(d[0].stato, icone ? 0 : 1);
    }
}

// The display state of an access point by its sector, with the caption of the sector's label.
TEST(PuntiAccessoPassaggio, TheStateAndTextOfAnAccessPoint) {
    struct Caso {
        uint8_t settore, valore;
        int16_t icone;
        int stato;
        const char* testo;  // nullptr: not drawn
    };
    const Caso casi[] = {
        {0, 0, 1, 3, "M.S."},    {0, 0, 0, 3, "M.S."},  {5, 20, 1, 4, "Cap5"},  {5, 20, 0, 4, "Cap5"},
        {5, 4, 1, 1, "Cap5"},    {5, 4, 0, 1, "OFF"},   {5, 3, 1, 2, "Cap5"},   {5, 0, 0, 2, "Cap5"},
        {5, 0x1F, 1, 2, "Cap5"}, {6, 4, 1, 0, nullptr}, {65, 4, 1, 0, nullptr}, {200, 0, 0, 0, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << "sector " << int(c.settore) << " value " << int(c.valore) << " icons " << c.icone);
        Banco b;
        b.m().VisualizzaIcone = c.icone;
        ClienteStato().NumSettoriAbilitati = 2;
        ClienteStato().ElencoSettoriAbilitati[1] = 2;
        ClienteStato().ElencoSettoriAbilitati[2] = 5;
        b.stato.DidascaliaStatoSettore[4] = QStringLiteral("Cap5");
        b.stato.SettorePuntiAccesso.fill(c.valore);  // no latch at work here
        PA(2).Attivo = true;
        PA(2).NumMappa = 1;
        PA(2).PosX = 700;
        PA(2).PosY = 800;
        PA(2).Settore = c.settore;
        if (c.settore <= 64) b.t().stato_settori[c.settore == 0 ? 1 : c.settore] = c.valore;
        b.Login();
        b.Passaggio();
        const auto d = Di(b.disegni, c.icone ? QStringLiteral("Disegna_Punto_Accesso")
                                             : QStringLiteral("Disegna_Punto_Accesso_Simbolo"));
        if (!c.testo) {
            EXPECT_TRUE(d.empty());
            continue;
        }
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].stato, c.stato);
        EXPECT_EQ(d[0].testo, QString::fromLatin1(c.testo));
        EXPECT_EQ(d[0].settore, c.settore);
    }
}

// An access point of a sector not configured: drawn off line and in placement mode, not logged in.
TEST(PuntiAccessoPassaggio, AnUnconfiguredSectorIsDrawnOnlyNeutral) {
    for (const int modo : {0, 1, 2}) {
        SCOPED_TRACE(modo);
        Banco b;
        PA(1).Attivo = true;
        PA(1).NumMappa = 1;
        PA(1).PosX = 700;
        PA(1).PosY = 800;
        PA(1).Settore = 9;
        if (modo > 0) b.Login();
        b.stato.ModalitaPosizionamento = modo == 2;
        b.Passaggio();
        const auto d = Di(b.disegni, QStringLiteral("Disegna_Punto_Accesso"));
        ASSERT_EQ(d.size(), modo == 1 ? 0u : 1u);
        if (modo != 1) {
            EXPECT_EQ(d[0].testo, QStringLiteral("OFF"));
        }
    }
}

// Two access points of a disarmed sector as symbols: both "OFF", one clear and repaint at the
// next pass, and the sector's announcement left to the display pass.
TEST(PuntiAccessoPassaggio, ADisarmedSectorClearsTheMapOnceAndKeepsItsAnnouncement) {
    Banco b;
    b.m().VisualizzaIcone = 0;
    ClienteStato().NumSettoriAbilitati = 1;
    ClienteStato().ElencoSettoriAbilitati[1] = 3;
    for (int i : {1, 2}) {
        PA(i).Attivo = true;
        PA(i).NumMappa = 1;
        PA(i).PosX = float(700 * i);
        PA(i).PosY = 800;
        PA(i).Settore = 3;
    }
    // On line with the sector armed; the latch starts as the sector table does.
    b.stato.SettorePuntiAccesso.fill(MODO_OFF);
    b.t().stato_settori[3] = MODO_ON;
    b.t().stato_settori_prec[3] = MODO_ON;
    b.Login();
    b.Passaggio();
    EXPECT_FALSE(b.s().AttivaClearScreen);

    b.t().stato_settori[3] = MODO_OFF;
    b.disegni.clear();
    b.Passaggio();
    const auto d = Di(b.disegni, QStringLiteral("Disegna_Punto_Accesso_Simbolo"));
    ASSERT_EQ(d.size(), 2u);
    for (const ChiamataDisegno& c : d) {
        EXPECT_EQ(c.testo, QStringLiteral("OFF"));
        EXPECT_EQ(c.stato, 1);
    }
    EXPECT_TRUE(b.s().AttivaClearScreen);
    EXPECT_TRUE(b.stato.MappaVisualizzataCambiata);
    EXPECT_EQ(b.t().stato_settori_prec[3], MODO_ON);

    for (const int volte : {1, 0}) {
        b.vista.eventi.clear();
        b.Passaggio();
        EXPECT_EQ(b.vista.eventi.count(QStringLiteral("PulisciSegni 1")), volte);
        EXPECT_EQ(b.vista.eventi.count(QStringLiteral("RidisegnaMappa 1")), volte);
    }
    // Armed and disarmed again: one more clear.
    b.t().stato_settori[3] = MODO_ON;
    b.Passaggio();
    b.t().stato_settori[3] = MODO_OFF;
    b.Passaggio();
    EXPECT_TRUE(b.s().AttivaClearScreen);
}

// A sector disarmed while the map without its access point is shown clears nothing when the map comes.
TEST(PuntiAccessoPassaggio, TheLatchFollowsSectorsWhateverMapIsShown) {
    Banco b;
    b.m().VisualizzaIcone = 0;
    ClienteStato().NumSettoriAbilitati = 1;
    ClienteStato().ElencoSettoriAbilitati[1] = 3;
    PA(1).Attivo = true;
    PA(1).NumMappa = 2;
    PA(1).PosX = 700;
    PA(1).PosY = 800;
    PA(1).Settore = 3;
    b.t().stato_settori[3] = MODO_ON;
    b.Login();
    b.Passaggio();
    b.t().stato_settori[3] = MODO_OFF;
    b.Passaggio();
    ClienteStato().NumMappaAttiva = 2;
    b.Passaggio();
    EXPECT_FALSE(b.s().AttivaClearScreen);
    EXPECT_FALSE(Di(b.disegni, QStringLiteral("Disegna_Punto_Accesso_Simbolo")).empty());
}

// A two-ended zone's snapped second end and rotation go into its record and survive the customer file.
TEST(ZonaDoppiaPassaggio, TheSnappedPlaceIsKeptInTheCustomerFile) {
    Banco b;
    Dati_Zona_Oc& z = Cliente().ElencoZone[2];
    Banco::Posa(z, 1000, 3000);
    z.IconaDoppia = true;
    z.PosX2 = 1099.5f;
    z.PosY2 = 6000;
    z.Rotazione = 90;
    z.Rotazione2 = 0;
    b.Login();
    b.Passaggio();
    EXPECT_EQ(z.PosX2, 1000);
    EXPECT_EQ(z.PosY2, 6000);
    EXPECT_EQ(z.Rotazione2, 270);
    // The placement values take the same write-back.
    b.stato.ModalitaPosizionamento = true;
    ValoriPosizionamento& v = b.pass->Posizionamento();
    v.PosZonaX = 2000;
    v.PosZonaY = 2000;
    v.PosZonaX2 = 2050;
    v.PosZonaY2 = 5000;
    v.RotazioneZona = 315;
    v.SecondoPuntoZona = true;
    v.ZonaPosizionata = true;
    CampiZona campi;
    b.pass->ImpostaCampiPosizionamento(&campi);
    b.pass->ImpostaCampiConteggi(&campi);
    b.Passaggio();
    b.pass->ImpostaCampiPosizionamento(nullptr);
    b.pass->ImpostaCampiConteggi(nullptr);
    EXPECT_EQ(v.PosZonaX2, 2000);
    EXPECT_EQ(v.RotazioneZona2, 135);

    const QString file = b.cartella.file(QStringLiteral("prova.zub"));
    ASSERT_TRUE(ScriviFileCliente(file, Cliente()).ok);
    SitoCliente letto;
    ASSERT_TRUE(LeggiFileCliente(file, letto).ok);
    EXPECT_EQ(letto.ElencoZone[2].PosX2, 1000);
    EXPECT_EQ(letto.ElencoZone[2].Rotazione2, 270);
}
