// The zone marks of a logged-in pass: the form, the state code, the number
// shown and the place; then the Report window's merge.
#include "zub/maps/segno_zona.h"

#include <gtest/gtest.h>

#include "banco_passaggio.h"

using namespace passaggio;

namespace {

struct BancoSegni : Banco {
    BancoSegni() {
        m().NumZone = 10;
        Login();
    }
    static Dati_Zona_Oc& Z(int i) { return Cliente().ElencoZone[static_cast<std::size_t>(i)]; }
};

}  // namespace

TEST(SegnoZona, TheStateCodeOfEachForm) {
    struct Caso {
        const char* nome;
        uint8_t tamper, aperta, esclusa, allarme;
        int simbolo, icona, doppia;
    };
    const Caso casi[] = {
        {"normal", 0, 0, 0, 0, 0, 1, 1},
        {"tamper and open", 1, 1, 1, 0, 2, 4, 4},
        {"open and bypassed", 0, 1, 1, 0, 1, 2, 2},
        {"bypassed", 0, 0, 1, 0, 3, 3, 3},
        {"alarm alone", 0, 0, 0, 1, 0, 1, 1},
        {"values other than 1", 2, 7, 255, 0, 0, 1, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        struct Forma {
            int16_t icone;
            bool doppia;
            const char* procedura;
            int atteso;
        };
        for (const Forma f :
             {Forma{0, true, "Disegna_Zona_Simbolo", c.simbolo}, Forma{3, false, "Disegna_Zona", c.icona},
              Forma{1, true, "Disegna_Zona_Doppia", c.doppia}}) {
            BancoSegni b;
            b.m().VisualizzaIcone = f.icone;
            Banco::Posa(BancoSegni::Z(4), 900, 1200);
            BancoSegni::Z(4).IconaDoppia = f.doppia;
            StatoTabelle& t = b.t();
            t.stato_tamper_zone[4] = c.tamper;
            t.stato_zone[4] = c.aperta;
            t.stato_esclus_zone[4] = c.esclusa;
            t.stato_allarme_zone[4] = c.allarme;
            b.Passaggio();
            ASSERT_EQ(b.disegni.size(), 1u) << f.procedura;
            EXPECT_EQ(b.disegni[0].procedura, QString::fromLatin1(f.procedura));
            EXPECT_EQ(b.disegni[0].stato, f.atteso) << f.procedura;
            EXPECT_EQ(CodiceStatoZona(t, 4,
                                      f.icone == 0 ? FormaSegnoZona::Simbolo
                                      : f.doppia   ? FormaSegnoZona::IconaDoppia
                                                   : FormaSegnoZona::Icona),
                      f.atteso);
        }
    }
}

// A linked zone is drawn at its own place with its own icon, labelled and coloured as the zone it stands for.
TEST(SegnoZona, ALinkedZoneShowsTheNumberAndStateOfItsPanelZone) {
    struct Caso {
        int16_t associato;
        int numero, stato;
    };
    for (const Caso c : {Caso{3, 3, 4}, Caso{0, 9, 2}, Caso{701, 9, 2}, Caso{-2, 9, 2}, Caso{700, 700, 1}}) {
        SCOPED_TRACE(c.associato);
        BancoSegni b;
        Dati_Zona_Oc& z = BancoSegni::Z(9);
        Banco::Posa(z, 1800, 2400);
        z.PosX2 = 3000;
        z.PosY2 = 3300;
        z.TipoIcona = 6;
        z.Rotazione = 90;
        z.Zoom = -1;
        z.Rotazione2 = 45;
        z.Zoom2 = 2;
        z.IconaDoppia = true;
        z.NumeroAssociato = c.associato;
        b.t().stato_tamper_zone[3] = 1;
        b.t().stato_zone[9] = 1;
        b.Passaggio();
        ASSERT_EQ(b.disegni.size(), 1u);
        ChiamataDisegno atteso;
        atteso.procedura = QStringLiteral("Disegna_Zona_Doppia");
        atteso.strato = b.Strato(1);
        atteso.numero = c.numero;
        atteso.X = 1800;
        atteso.Y = 2400;
        atteso.X2 = 3000;
        atteso.Y2 = 3300;
        atteso.TipoIcona = 6;
        atteso.Rotazione = 90;
        atteso.Zoom = -1;
        atteso.Rotazione2 = 45;
        atteso.Zoom2 = 2;
        atteso.stato = c.stato;
        EXPECT_EQ(b.disegni[0], atteso);
    }
}

TEST(SegnoZona, AZoneNotPlacedOnTheShownMapGetsNoMark) {
    BancoSegni b;
    Banco::Posa(BancoSegni::Z(1), 0, 500);
    Banco::Posa(BancoSegni::Z(2), 500, 0);
    Banco::Posa(BancoSegni::Z(3), 500, 500, 2);
    Banco::Posa(BancoSegni::Z(4), 500, 500);
    BancoSegni::Z(4).Attivo = false;
    b.Passaggio();
    EXPECT_TRUE(b.disegni.empty());
}

// The merge runs once a zone, in use or not, only with the option on and the window open.
TEST(SegnoZona, TheReportMergeRunsOnceAZoneOnlyWithTheWindowOpen) {
    struct Caso {
        int16_t visualizzaLog;
        bool aperto;
        int fusioni;
    };
    for (const Caso c : {Caso{1, true, 10}, Caso{1, false, 0}, Caso{0, true, 0}}) {
        BancoSegni b;
        b.m().VisualizzaLog = c.visualizzaLog;
        b.stato.Report_Aperto = c.aperto;
        Banco::Posa(BancoSegni::Z(2), 500, 500);
        b.t().stato_zone[2] = 1;
        b.Passaggio();
        EXPECT_EQ(b.vista.AggiornamentiReport, c.fusioni);
    }
}
