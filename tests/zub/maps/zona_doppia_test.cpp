// The two-ended zone, probed pixel by pixel: both ends, the beam, the ring and the link line.
#include <gtest/gtest.h>

#include "tela_prova.h"
#include "zub/maps/disegni_mappa.h"

namespace {

const QColor kIcona(0, 128, 0);
const QColor kSeconda(128, 0, 128);
const QColor kRosso(255, 0, 0);
// Ends level, 6000 twips apart; the link line runs along Y.
constexpr double X = 2000, Y = 3000, X2 = 8000;
constexpr int kAngoli[] = {0, 45, 90, 135, 180, 225, 270, 315};

void TutteLeIcone(TelaProva& b) {
    for (int stato = 0; stato <= 4; ++stato)
        for (int angolo : kAngoli) b.Icona(QStringLiteral("sens1-%1-%2.ico").arg(stato).arg(angolo), kIcona);
}

struct Estremi {
    float X2 = static_cast<float>(::X2);
    float Y2 = static_cast<float>(Y);
    std::int16_t r2 = 7;
};

void Doppia(TelaProva& b, Estremi& e, int r, int stato, int zoom = 0, int zoom2 = 0, int n = 4) {
    Disegna_Zona_Doppia(b.Tela(), n, float(X), float(Y), e.X2, e.Y2, 0, r, zoom, e.r2, zoom2, stato);
}

}  // namespace

// r2 is the first end's rotation turned half round, written back, and names the second end's file.
TEST(ZonaDoppia, TheSecondEndFacesTheFirst) {
    struct Caso {
        int r, r2;
    };
    for (const Caso c :
         {Caso{90, 270}, Caso{180, 0}, Caso{315, 135}, Caso{0, 180}, Caso{270, 90}, Caso{45, 225}}) {
        SCOPED_TRACE(c.r);
        TelaProva b;
        b.Icona(QStringLiteral("sens1-1-%1.ico").arg(c.r), kIcona);
        b.Icona(QStringLiteral("sens1-1-%1.ico").arg(c.r2), kSeconda);
        Estremi e;
        Doppia(b, e, c.r, 1);
        EXPECT_EQ(e.r2, c.r2);
        EXPECT_EQ(b.A(X, Y + 150), kIcona);
        EXPECT_EQ(b.A(X2, Y + 150), kSeconda);
    }
}

// Within 100 twips (bounds excluded) the second end snaps to the first, after it is painted.
TEST(ZonaDoppia, ANearlyAlignedSecondEndSnaps) {
    struct Caso {
        float X2, Y2, attesoX2, attesoY2;
    };
    const Caso casi[] = {{1099.5f, 6000, 1000, 6000}, {1100, 6000, 1100, 6000}, {900.5f, 6000, 1000, 6000},
                         {900, 6000, 900, 6000},      {5000, 3099, 5000, 3000}, {5000, 2900, 5000, 2900}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.X2 << ", " << c.Y2);
        TelaProva b;
        TutteLeIcone(b);
        Estremi e{c.X2, c.Y2};
        Disegna_Zona_Doppia(b.Tela(), 4, 1000, 3000, e.X2, e.Y2, 0, 0, 0, e.r2, 0, 1);
        EXPECT_EQ(e.X2, c.attesoX2);
        EXPECT_EQ(e.Y2, c.attesoY2);
    }
}

// The link line by the state: silver, green, dark red, amber, none; off line and without bubble as well.
TEST(ZonaDoppia, TheLinkLineTellsTheState) {
    const QColor colori[] = {QColor(192, 192, 192), QColor(0, 255, 0), QColor(192, 0, 0),
                             QColor(243, 192, 16), QColor()};
    for (const bool loggato : {true, false}) {
        for (int stato = 0; stato <= 4; ++stato) {
            SCOPED_TRACE(testing::Message() << "state " << stato << (loggato ? " on line" : " off line"));
            TelaProva b;
            TutteLeIcone(b);
            b.loggato = loggato;
            Cliente().ElencoZone[4].BoxMessaggi = loggato;
            Estremi e;
            Doppia(b, e, 0, stato);
            EXPECT_EQ(b.A(X2, Y + 150), kIcona);
            if (colori[stato].isValid())
                EXPECT_EQ(b.A(5000, Y), colori[stato]);
            else
                EXPECT_TRUE(b.Vuoto(5000, Y));
        }
    }
}

// Both ends take the first end's zoom step, whatever the second end's field holds.
TEST(ZonaDoppia, TheSecondEndTakesTheFirstEndsZoom) {
    TelaProva b;
    TutteLeIcone(b);
    Estremi e;
    Doppia(b, e, 0, 4, /*zoom=*/2, /*zoom2=*/-2);
    EXPECT_EQ(b.A(X + 320, Y + 150), kIcona);  // 680 twips wide
    EXPECT_EQ(b.A(X2 + 320, Y + 150), kIcona);
    EXPECT_TRUE(b.Vuoto(X2 + 370, Y + 150));
}

// In alarm: a hatched box or polygon between the ends with VistaNuovoAllarme 1, else a ring at the first end.
TEST(ZonaDoppia, InAlarmTheBeamOrTheRing) {
    const auto inAllarme = [](TelaProva& b, uint8_t vista, int r) {
        TutteLeIcone(b);
        Cliente().MappaCliente.VistaNuovoAllarme = vista;
        b.tabelle.stato_allarme_zone[4] = 1;
        Estremi e;
        Doppia(b, e, r, 1);
    };
    const QRect mezzo = TelaProva::Pixel(4000, Y - 200, 6000, Y - 80);
    {
        SCOPED_TRACE("box");
        TelaProva b;
        inAllarme(b, 1, 0);
        // From W \ 3 left of the first end, H \ 2 above and below the ends' line, hatched inside.
        EXPECT_EQ(b.A(X - 160, Y + 100), kRosso);
        EXPECT_EQ(b.A(5000, Y - 240), kRosso);
        EXPECT_EQ(b.A(5000, Y + 240), kRosso);
        EXPECT_TRUE(b.Vuoto(5000, Y - 300));
        EXPECT_GT(b.Conta(mezzo, kRosso), 20);
        EXPECT_LT(b.Conta(mezzo, kRosso), mezzo.width() * mezzo.height() / 2);
    }
    {
        SCOPED_TRACE("polygon");
        TelaProva b;
        inAllarme(b, 1, 45);
        EXPECT_EQ(b.A(5000, Y - 160), kRosso);
        EXPECT_TRUE(b.Vuoto(5000, Y - 220));
        EXPECT_NE(b.A(X - 160, Y + 100), kRosso);
        EXPECT_GT(b.Conta(mezzo, kRosso), 20);
    }
    {
        SCOPED_TRACE("ring");
        TelaProva b;
        inAllarme(b, 0, 0);
        // The ring of radius W - W \ 3 = 320.
        EXPECT_EQ(b.A(X, Y + 320), kRosso);
        EXPECT_EQ(b.A(X, Y - 320), kRosso);
        EXPECT_TRUE(b.Vuoto(X2, Y + 320));
        EXPECT_TRUE(b.Vuoto(X2, Y - 320));
        EXPECT_EQ(b.Conta(mezzo, kRosso), 0);
    }
}
