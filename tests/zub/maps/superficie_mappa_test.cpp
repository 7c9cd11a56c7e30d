#include "zub/maps/superficie_mappa.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QImage Strato() {
    QImage i(200, 150, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    return i;
}

// Twips of the layer to its pixel.
QColor A(const QImage& i, double x, double y) { return i.pixelColor(int(x / 15), int(y / 15)); }

}  // namespace

TEST(SuperficieMappa, WholeNumberDivision) {
    struct Caso {
        double a;
        int k, atteso;
    };
    const Caso casi[] = {
        {675, 2, 337}, {615, 3, 205}, {2.5, 1, 2},  {3.5, 1, 4},
        {-2.5, 1, -2}, {-7, 2, -3},   {7.49, 2, 3}, {5, 0, 0},
    };
    for (const Caso& c : casi) EXPECT_EQ(DivisioneIntera(c.a, c.k), c.atteso) << c.a << " \\ " << c.k;
}

// The settings carry over between steps until a step names them; clearing resets the position only.
TEST(SuperficieMappa, SettingsCarryOverAndClearingResetsThePositionOnly) {
    SuperficieMappa s;
    EXPECT_EQ(s.LarghezzaPenna(), 1);
    EXPECT_EQ(s.ColoreTesto(), QColor(Qt::black));
    EXPECT_EQ(s.StileRiempimento(), SuperficieMappa::Riempimento::Trasparente);
    EXPECT_FALSE(s.Grassetto());
    s.ImpostaLarghezzaPenna(8);
    s.ImpostaColoreTesto(Qt::red);
    s.ImpostaStileRiempimento(SuperficieMappa::Riempimento::CroceDiagonale);
    s.ImpostaGrassetto(true);
    s.ImpostaPosizione(300, 450);
    s.Pulisci();
    EXPECT_EQ(s.Posizione(), QPointF(0, 0));
    EXPECT_EQ(s.LarghezzaPenna(), 8);
    EXPECT_EQ(s.ColoreTesto(), QColor(Qt::red));
    EXPECT_EQ(s.StileRiempimento(), SuperficieMappa::Riempimento::CroceDiagonale);
    EXPECT_TRUE(s.Grassetto());
}

// Each step with a painter of its own, and all of them on the one painter a pass keeps
// open: what one step set (a fill) never leaks into the next.
TEST(SuperficieMappa, ShapesLandAtTheirTwips) {
    for (const bool aperta : {false, true}) {
        SCOPED_TRACE(aperta ? "one painter for the layer" : "a painter per step");
        SuperficieMappa s;
        QImage i = Strato();
        if (aperta) s.Apri(i);
        // A 15-pixel white bar from (300, 600) to (1200, 600).
        s.ImpostaLarghezzaPenna(15);
        s.Linea(i, 300, 600, 1200, 600, Qt::white);
        EXPECT_EQ(A(i, 750, 600), QColor(Qt::white));
        EXPECT_EQ(A(i, 750, 600 - 6 * 15), QColor(Qt::white));
        EXPECT_EQ(A(i, 750, 600 + 10 * 15).alpha(), 0);

        // An outlined box takes the fill in force; the unfilled one never does.
        s.ImpostaLarghezzaPenna(2);
        s.ImpostaStileRiempimento(SuperficieMappa::Riempimento::Pieno);
        s.ImpostaColoreRiempimento(Qt::red);
        s.Riquadro(i, 150, 1200, 900, 1800, Qt::black);
        EXPECT_EQ(A(i, 525, 1500), QColor(Qt::red));
        EXPECT_EQ(A(i, 150, 1500), QColor(Qt::black));
        s.RiquadroVuoto(i, 1500, 1200, 2250, 1800, Qt::black);
        EXPECT_EQ(A(i, 1875, 1500).alpha(), 0);
        EXPECT_EQ(A(i, 1500, 1500), QColor(Qt::black));

        // A filled box is its colour whatever the fill.
        s.RiquadroPieno(i, 2400, 150, 2700, 450, Qt::green);
        EXPECT_EQ(A(i, 2550, 300), QColor(Qt::green));

        // A circle of radius 600 twips (40 pixels), pen 8: the ring at the radius, unfilled inside.
        QImage c = Strato();
        if (aperta) s.Apri(c);
        s.ImpostaLarghezzaPenna(8);
        s.CerchioVuoto(c, 1500, 1125, 600, Qt::red);
        EXPECT_EQ(A(c, 1500 + 600, 1125), QColor(Qt::red));
        EXPECT_EQ(A(c, 1500, 1125 - 600), QColor(Qt::red));
        EXPECT_EQ(A(c, 1500, 1125).alpha(), 0);
        EXPECT_EQ(A(c, 1500 + 800, 1125).alpha(), 0);
        s.Chiudi();
    }
}

TEST(SuperficieMappa, TextGoesToTheLeftEdgeOneLineLower) {
    SuperficieMappa s;
    QImage i = Strato();
    s.ImpostaColoreTesto(Qt::blue);
    s.ImpostaPosizione(450, 300);
    s.Stampa(i, QStringLiteral("ZN 7"));
    EXPECT_EQ(s.Posizione().x(), 0);
    EXPECT_NEAR(s.Posizione().y(), 300 + s.AltezzaRigaTwips(), 0.01);
    EXPECT_GT(s.AltezzaRigaTwips(), 100);
    // Something blue was drawn right of and below the corner, nothing left of it.
    bool blu = false;
    for (int y = 20; y < 20 + 14; ++y)
        for (int x = 30; x < 60; ++x) blu = blu || i.pixelColor(x, y).blue() > 128;
    EXPECT_TRUE(blu);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < 29; ++x) ASSERT_EQ(i.pixelColor(x, y).alpha(), 0) << x << "," << y;
}

// Bold comes from the setting, the face from the one map font.
TEST(SuperficieMappa, OneFontForEveryPicture) {
    SuperficieMappa s;
    EXPECT_EQ(s.Carattere().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_FALSE(s.Carattere().bold());
    s.ImpostaGrassetto(true);
    EXPECT_TRUE(s.Carattere().bold());
}
