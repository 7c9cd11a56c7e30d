// The marks in the neutral state: off line from the records, in placement
// mode from the points editor for the element it is placing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "banco_passaggio.h"
#include "zub/frame/nome_file_log.h"
#include "zub/maps/valori_posizionamento.h"

using namespace passaggio;

namespace {

ChiamataDisegno Segno(const char* procedura, QImage* strato, int numero, float X, float Y, int stato) {
    ChiamataDisegno c;
    c.procedura = QString::fromLatin1(procedura);
    c.strato = strato;
    c.numero = numero;
    c.X = X;
    c.Y = Y;
    c.stato = stato;
    return c;
}

ChiamataDisegno Icona(ChiamataDisegno c, int tipo, int rotazione, int zoom) {
    c.TipoIcona = tipo;
    c.Rotazione = rotazione;
    c.Zoom = zoom;
    return c;
}

ChiamataDisegno Accesso(ChiamataDisegno c, int settore, const char* testo) {
    c.settore = settore;
    c.testo = QString::fromLatin1(testo);
    return c;
}

// One element of each kind and case on map 1, and some that are not drawn.
void Sito() {
    SitoCliente& s = Cliente();
    Dati_Zona_Oc& z1 = s.ElencoZone[1];
    Banco::Posa(z1, 100, 200);
    z1.TipoIcona = 3;
    z1.Rotazione = 90;
    z1.Zoom = -1;
    Dati_Zona_Oc& z2 = s.ElencoZone[2];  // two-ended, standing for panel zone 40
    Banco::Posa(z2, 110, 210);
    z2.IconaDoppia = true;
    z2.NumeroAssociato = 40;
    z2.PosX2 = 500;
    z2.PosY2 = 600;
    z2.TipoIcona = 1;
    z2.Rotazione = 45;
    z2.Zoom = 2;
    z2.Rotazione2 = 225;  // as its drawing writes it back: the first end's turned half round
    z2.Zoom2 = 1;
    Banco::Posa(s.ElencoZone[3], 120, 220, 2);  // another map
    Banco::Posa(s.ElencoZone[4], 0, 220);       // not placed
    Banco::Posa(s.ElencoZone[5], 130, 0);
    Banco::Posa(s.ElencoZone[6], std::numeric_limits<float>::quiet_NaN(), 220);
    Banco::Posa(s.ElencoZone[7], 140, 240);
    s.ElencoZone[7].Attivo = false;
    Banco::Posa(s.ElencoZone[11], 150, 250);  // beyond NumZone

    Dati_Zona_Oc& o1 = s.ElencoUscite[1];
    Banco::Posa(o1, 300, 400);
    o1.NumeroAssociato = 17;
    o1.TipoIcona = 8;
    Banco::Posa(s.ElencoUscite[2], 310, 410, 3);

    Dati_Telecamera& c2 = s.ElencoTelecamere[2];
    c2.Attivo = true;
    c2.NumMappa = 1;
    c2.PosX = 700;
    c2.PosY = 800;
    c2.TipoIcona = 5;
    c2.Rotazione = 180;

    for (int i : {1, 4}) {
        Dati_Punto_Accesso& a = s.ElencoPuntiAccesso[i];
        a.Attivo = true;
        a.NumMappa = 1;
        a.PosX = 900.5f + static_cast<float>(i);
        a.PosY = 1000;
        a.TipoIcona = 2;
        a.Zoom = 1;
    }
    s.ElencoPuntiAccesso[4].Settore = 12;
}

TEST(SegniNeutri, OffLineEveryPlacedElementOfTheShownMapIsDrawnInTheNeutralState) {
    Banco b;
    Sito();
    QImage* s = b.Strato(1);
    const std::vector<ChiamataDisegno> icone = {
        Icona(Segno("Disegna_Zona", s, 1, 100, 200, 0), 3, 90, -1),
        [&] {
            ChiamataDisegno c = Icona(Segno("Disegna_Zona_Doppia", s, 40, 110, 210, 0), 1, 45, 2);
            c.X2 = 500;
            c.Y2 = 600;
            c.Rotazione2 = 225;
            c.Zoom2 = 1;
            return c;
        }(),
        Icona(Segno("Disegna_Uscita", s, 17, 300, 400, 0), 8, 0, 0),
        Icona(Segno("Disegna_Telecamera", s, 2, 700, 800, 0), 5, 180, 0),
        Accesso(Icona(Segno("Disegna_Punto_Accesso", s, 1, 901.5f, 1000, 3), 2, 0, 1), 0, "M.S."),
        Accesso(Icona(Segno("Disegna_Punto_Accesso", s, 4, 904.5f, 1000, 0), 2, 0, 1), 12, "OFF"),
    };
    const std::vector<ChiamataDisegno> simboli = {
        Segno("Disegna_Zona_Simbolo", s, 1, 100, 200, 8),
        Segno("Disegna_Zona_Simbolo", s, 40, 110, 210, 8),
        Segno("Disegna_Uscita_Simbolo", s, 17, 300, 400, 8),
        Segno("Disegna_Telecamera_Simbolo", s, 2, 700, 800, 0),
        Accesso(Segno("Disegna_Punto_Accesso_Simbolo", s, 1, 901.5f, 1000, 3), 0, "M.S."),
        Accesso(Segno("Disegna_Punto_Accesso_Simbolo", s, 4, 904.5f, 1000, 0), 12, "OFF"),
    };
    struct Caso {
        int16_t VisualizzaIcone;
        const std::vector<ChiamataDisegno>& attesi;
    };
    for (const Caso& c : {Caso{1, icone}, Caso{-1, icone}, Caso{0, simboli}}) {
        SCOPED_TRACE(c.VisualizzaIcone);
        b.disegni.clear();
        b.m().VisualizzaIcone = c.VisualizzaIcone;
        b.Passaggio();
        EXPECT_EQ(b.disegni, c.attesi);
    }
}

TEST(SegniNeutri, CountsOutsideTheTablesDrawOnlyWhatTheTablesHold) {
    struct Caso {
        int16_t zone, uscite, telecamere, punti;
        std::size_t disegni;
    };
    for (const Caso& c :
         {Caso{700, 250, 250, 250, 9}, Caso{32767, 32767, 32767, 32767, 9}, Caso{-5, -1, -32768, 0, 0}}) {
        SCOPED_TRACE(c.zone);
        Banco b;
        Sito();
        Banco::Posa(Cliente().ElencoZone[700], 1, 1);
        Banco::Posa(Cliente().ElencoUscite[250], 1, 1);
        b.m().NumZone = c.zone;
        b.m().NumUscite = c.uscite;
        b.m().NumTelecamere = c.telecamere;
        b.m().NumPuntiAccesso = c.punti;
        b.Passaggio();
        // The six of the site, zone 11, zone 700 and output 250.
        EXPECT_EQ(b.disegni.size(), c.disegni);
    }
}

// The settings window and the points editor as the installer left them.
class CampiProva : public CampiPosizionamento {
public:
    QString txtConfigNum(int indice) const override { return conteggi[indice]; }
    QString txtNumLinea() const override { return numLinea; }
    QString txtNumOC() const override { return numOC; }
    QString txtNumCAM() const override { return numCAM; }
    QString txtNumPA() const override { return numPA; }
    QString txtZonaAssociata() const override { return zonaAssociata; }
    QString txtOCAssociato() const override { return ocAssociato; }
    QString txtNumPartAssociata() const override { return partAssociata; }

    QString conteggi[4] = {"10", "8", "4", "4"};
    QString numLinea, numOC, numCAM, numPA, zonaAssociata, ocAssociato, partAssociata;
};

QStringList Procedure(const std::vector<ChiamataDisegno>& disegni) {
    QStringList p;
    for (const ChiamataDisegno& d : disegni) p << QStringLiteral("%1 %2").arg(d.procedura).arg(d.numero);
    return p;
}

TEST(SegniNeutri, PlacementModeClearsTheMapAndFollowsTheTypedCounts) {
    Banco b;
    Sito();
    CampiProva campi;
    b.pass->ImpostaCampiPosizionamento(&campi);
    b.pass->ImpostaCampiConteggi(&campi);
    b.stato.ModalitaPosizionamento = true;
    Banco::Posa(Cliente().ElencoZone[12], 160, 260);
    Banco::Posa(Cliente().ElencoUscite[9], 160, 260);
    struct Caso {
        const char* zone;
        const char* uscite;
        QStringList zoneDisegnate;
        int usciteDisegnate;
    };
    const QStringList dodici = {"Disegna_Zona 1", "Disegna_Zona_Doppia 40", "Disegna_Zona 11",
                                "Disegna_Zona 12"};
    const Caso casi[] = {
        {"12", "8", dodici, 1},    {" 12.9", "9", dodici, 2},
        {"99999", "9", dodici, 2}, {"1", "abc", {"Disegna_Zona 1"}, 0},
        {"", "-3", {}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.zone);
        campi.conteggi[0] = QString::fromLatin1(c.zone);
        campi.conteggi[1] = QString::fromLatin1(c.uscite);
        b.disegni.clear();
        b.vista.eventi.clear();
        b.Passaggio();
        QStringList zone;
        int uscite = 0;
        for (const QString& p : Procedure(b.disegni)) {
            if (p.startsWith(QStringLiteral("Disegna_Zona"))) zone << p;
            if (p.startsWith(QStringLiteral("Disegna_Uscita"))) ++uscite;
        }
        EXPECT_EQ(zone, c.zoneDisegnate);
        EXPECT_EQ(uscite, c.usciteDisegnate);
        ASSERT_FALSE(b.vista.eventi.isEmpty());
        // The marks of the last look go first.
        EXPECT_EQ(b.vista.eventi.front(), QStringLiteral("PulisciSegni 1"));
        EXPECT_EQ(b.vista.eventi.back(), QStringLiteral("SegniCambiati 1"));
    }
}

// With no settings window loaded, placement mode counts what its load would show:
// the stored counts within their ranges.
TEST(SegniNeutri, PlacementModeWithoutTheSettingsWindowClampsTheStoredCounts) {
    Banco b;
    Sito();
    b.stato.ModalitaPosizionamento = true;
    b.m().NumZone = 0;
    b.m().NumUscite = -2;
    b.Passaggio();
    QStringList zoneEUscite;
    for (const QString& p : Procedure(b.disegni))
        if (p.startsWith(QStringLiteral("Disegna_Zona")) || p.startsWith(QStringLiteral("Disegna_Uscita")))
            zoneEUscite << p;
    EXPECT_EQ(zoneEUscite, QStringList{"Disegna_Zona 1"});
}

// The element whose position the map took is drawn from the editor, on the
// shown map whatever its record says, and only with both coordinates.
TEST(SegniNeutri, TheElementBeingPlacedIsDrawnFromTheEditorOnlyWithBothCoordinates) {
    Banco b;
    Sito();
    CampiProva campi;
    b.pass->ImpostaCampiPosizionamento(&campi);
    b.pass->ImpostaCampiConteggi(&campi);
    b.stato.ModalitaPosizionamento = true;
    ValoriPosizionamento& v = b.pass->Posizionamento();
    v.ZonaPosizionata = v.OCPosizionata = v.CAMPosizionata = v.PAPosizionato = true;
    v.PosZonaX = 10;
    v.PosZonaY = 20;
    v.PosZonaX2 = 30;
    v.PosZonaY2 = 40;
    v.TipoIconaZona = 4;
    v.RotazioneZona = 270;
    v.ZoomZona = 1;
    v.RotazioneZona2 = 315;
    v.ZoomZona2 = -2;
    v.SecondoPuntoZona = true;
    v.PosOCX = 50;
    v.PosOCY = 60;
    v.TipoIconaOC = 2;
    v.PosCAMX = 70;
    v.PosCAMY = 0;  // half placed
    v.PosPAX = 90;
    v.PosPAY = 95;
    v.TipoIconaPA = 1;
    v.RotazionePA = 45;
    v.ZoomPA = -1;
    campi.numLinea = QStringLiteral("3");  // its record lies on map 2
    campi.zonaAssociata = QStringLiteral("77");
    campi.numOC = QStringLiteral("1");
    campi.ocAssociato = QStringLiteral("abc");
    campi.numCAM = QStringLiteral("2");
    campi.numPA = QStringLiteral("4");
    campi.partAssociata = QStringLiteral("0");

    b.Passaggio();
    QImage* s = b.Strato(1);
    ChiamataDisegno zona = Icona(Segno("Disegna_Zona_Doppia", s, 77, 10, 20, 0), 4, 270, 1);
    zona.X2 = 30;
    zona.Y2 = 40;
    zona.Rotazione2 = 315;
    zona.Zoom2 = -2;
    const std::vector<ChiamataDisegno> attesi = {
        Icona(Segno("Disegna_Zona", s, 1, 100, 200, 0), 3, 90, -1),
        [&] {
            ChiamataDisegno c = Icona(Segno("Disegna_Zona_Doppia", s, 40, 110, 210, 0), 1, 45, 2);
            c.X2 = 500;
            c.Y2 = 600;
            c.Rotazione2 = 225;
            c.Zoom2 = 1;
            return c;
        }(),
        zona,
        // Without a linked number the output shows its own.
        Icona(Segno("Disegna_Uscita", s, 1, 50, 60, 0), 2, 0, 0),
        // Camera 2 is half placed: not drawn, also not from its record.
        Accesso(Icona(Segno("Disegna_Punto_Accesso", s, 1, 901.5f, 1000, 3), 2, 0, 1), 0, "M.S."),
        Accesso(Icona(Segno("Disegna_Punto_Accesso", s, 4, 90, 95, 3), 1, 45, -1), 0, "M.S."),
    };
    EXPECT_EQ(b.disegni, attesi);

    // Once the editor's number changes the flag is cleared: the record is drawn again.
    v.CAMPosizionata = false;
    v.PAPosizionato = false;
    campi.partAssociata = QStringLiteral("12");
    b.disegni.clear();
    b.Passaggio();
    QStringList p = Procedure(b.disegni);
    EXPECT_TRUE(p.contains(QStringLiteral("Disegna_Telecamera 2")));
    EXPECT_EQ(b.disegni.back(),
              Accesso(Icona(Segno("Disegna_Punto_Accesso", s, 4, 904.5f, 1000, 0), 2, 0, 1), 12, "OFF"));

    // Without the editor installed: the customer's counts and nothing being placed.
    b.pass->ImpostaCampiPosizionamento(nullptr);
    b.pass->ImpostaCampiConteggi(nullptr);
    b.disegni.clear();
    b.Passaggio();
    p = Procedure(b.disegni);
    EXPECT_EQ(p, (QStringList{"Disegna_Zona 1", "Disegna_Zona_Doppia 40", "Disegna_Uscita 17",
                              "Disegna_Telecamera 2", "Disegna_Punto_Accesso 1", "Disegna_Punto_Accesso 4"}));
}

// Placement mode while logged in: only the marks, no event and no state table
// touched, and the end of a logged-in pass as always.
TEST(SegniNeutri, PlacementModeWhileLoggedInHandlesNoEventButEndsAsALoggedInPass) {
    Banco b;
    Sito();
    b.Login();
    b.stato.ModalitaPosizionamento = true;
    b.m().SalvaLogEventi = 1;
    b.stato.MessaggioReport = QStringLiteral("riga");
    b.stato.MessaggioReportPendente = true;
    StatoTabelle& t = b.t();
    t.stato_zone[1] = 1;
    t.stato_lentisporche_zone[2] = 1;
    t.stato_oc[1] = 1;
    t.stato_allarme_zone[1] = 1;
    t.stato_allarme_zone_prec[1] = 1;
    b.Passaggio();
    EXPECT_EQ(t.stato_zone_prec[1], 0);
    EXPECT_EQ(t.stato_lentisporche_zone_prec[2], 0);
    EXPECT_EQ(t.stato_oc_prec[1], 0);
    EXPECT_EQ(t.stato_allarme_zone_prec[1], 1);
    EXPECT_TRUE(b.stato.MessaggioReportPendente);
    EXPECT_EQ(b.cartella.read(kReport + Nome_File_Log(TempoZub::Data())), QByteArray());
    EXPECT_EQ(b.disegni.size(), 6u);
    EXPECT_EQ(b.stato.StatoAllarmeManager, QStringLiteral("-A1"));
    EXPECT_TRUE(b.link->Timer().TmrScheduleX->isEnabled());
    EXPECT_EQ(b.console.Timer1, 1);
}

TEST(SegniNeutri, EditorFieldsReadAsNumbers) {
    struct Caso {
        const char* testo;
        int numero;
        int conteggio;  // of at most 250
    };
    const Caso casi[] = {
        {"12", 12, 12}, {" 7 ", 7, 7}, {"3.5", 4, 3},     {"12abc", 12, 12}, {"abc", 0, 0},
        {"", 0, 0},     {"-5", -5, 0}, {"251", 251, 250}, {"99999", 0, 250}, {"99999999999999999999", 0, 250},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(NumeroCampo(QString::fromLatin1(c.testo)), c.numero);
        EXPECT_EQ(ConteggioCampo(QString::fromLatin1(c.testo), 250), c.conteggio);
    }
}

}  // namespace
