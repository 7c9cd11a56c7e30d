// The marks of outputs, cameras and access points, probed pixel by pixel.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "tela_prova.h"
#include "zub/maps/disegni_mappa.h"

namespace {

const QColor kIcona(0, 128, 0);
const QColor kBlu(0, 0, 255);
const QColor kArgento(192, 192, 192);
constexpr double X = 3000, Y = 3000;  // pixel 200, 200
constexpr double W = 480, H = 480;    // a 32-pixel icon

Dati_Zona_Oc& Uscita(int n) { return Cliente().ElencoUscite[static_cast<std::size_t>(n)]; }
Dati_Telecamera& Telecamera(int n) { return Cliente().ElencoTelecamere[static_cast<std::size_t>(n)]; }
Dati_Punto_Accesso& Accesso(int n) { return Cliente().ElencoPuntiAccesso[static_cast<std::size_t>(n)]; }

// The white or coloured bar's row below the glyphs, for a label anchored at ay with offset o.
double RigaBarra(double ay, int o) { return ay + 100 + o + 75; }

}  // namespace

// Output 12 at zoom step 0: a 500-twip bar from X - W \ 3, the text's top at Y - H + 50.
TEST(SegniElementi, AnOutputsLabelStandsAThirdOfTheIconLeft) {
    TelaProva b;
    b.Icona(QStringLiteral("out1-1-0.ico"), kIcona);
    Uscita(12).VisualizzaNumero = 1;
    Disegna_Uscita(b.Tela(), 12, X, Y, 0, 0, 0, 1);

    EXPECT_EQ(b.A(X, Y), kIcona);
    const double ax = X - 160, ay = Y - H;
    const int riga = int(RigaBarra(ay, 50) / 15);
    const QRect barra = b.Estensione(QRect(0, riga, 1024, 1), Qt::white);
    // On this row, 5 pixels below the bar's middle, its round ends reach 5.6 pixels beyond its ends.
    EXPECT_NEAR(barra.left(), ax / 15 - 5.6, 1.5);
    EXPECT_NEAR(barra.right(), (ax + 500) / 15 + 5.6, 1.5);
    const QRect testo = b.Estensione(TelaProva::Pixel(ax - 300, ay - 300, ax + 1500, ay + 600), kBlu);
    ASSERT_FALSE(testo.isEmpty());
    const int alto = int((ay + 50) / 15);
    EXPECT_GE(testo.top(), alto);
    EXPECT_LE(testo.top(), alto + 4);
    EXPECT_NEAR(testo.left(), ax / 15, 2.0);
}

// A camera's label moves 300 twips up from zoom step 0 to step 2, like a zone's; no label unless asked.
TEST(SegniElementi, ACamerasLabelFollowsTheZoomStep) {
    const auto fondoBarra = [](int zoom, uint8_t visualizza) {
        TelaProva b;
        b.Icona(QStringLiteral("cam1-0-0.ico"), kIcona);
        Telecamera(5).VisualizzaNumero = visualizza;
        Disegna_Telecamera(b.Tela(), 5, X, Y, 0, 0, zoom, 0);
        const int colonna = int((X - 240 + 100 + 30) / 15);
        return b.Estensione(QRect(colonna, 0, 1, 768), Qt::white).bottom();
    };
    const int passo0 = fondoBarra(0, 1), passo2 = fondoBarra(2, 1);
    EXPECT_EQ(passo0, int((RigaBarra(Y - H, 50) + 37.5) / 15));
    EXPECT_EQ(passo0 - passo2, 20);
    EXPECT_EQ(fondoBarra(0, 0), -1);
}

// An access point's bar: its colour by the state code, its width by the sector.
TEST(SegniElementi, AnAccessPointsBarTakesItsColourFromTheStateAndItsWidthFromTheSector) {
    const QColor faccia = QGuiApplication::palette().color(QPalette::Button);
    ASSERT_NE(faccia, QColor(Qt::white));
    struct Caso {
        int settore, stato;
        QColor colore;
        int larghezza;
    };
    const Caso casi[] = {{0, 1, Qt::white, 500}, {0, 0, Qt::white, 500},   {0, 3, faccia, 500},
                         {0, 2, Qt::red, 500},   {150, 1, Qt::white, 700}, {7, 4, kArgento, 500},
                         {42, 3, Qt::red, 600},  {99, 2, Qt::red, 600},    {100, 9, Qt::red, 700}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "sector " << c.settore << " state " << c.stato);
        TelaProva b;
        b.Icona(QStringLiteral("pacc1-%1-0.ico").arg(c.stato), kIcona);
        Accesso(3).VisualizzaNome = 1;
        b.superficie.ImpostaColoreTesto(Qt::magenta);
        Disegna_Punto_Accesso(b.Tela(), 3, c.settore, X, Y, 0, 0, 0, c.stato, QStringLiteral(" ON "));
        const double ax = X - 240 + 100, riga = RigaBarra(Y - H, 50);
        EXPECT_EQ(b.A(ax + 30, riga), c.colore);
        EXPECT_EQ(b.A(ax + c.larghezza - 30, riga), c.colore);
        EXPECT_TRUE(b.Vuoto(ax + c.larghezza + 150, riga));
        // The text in the colour in force, and the next mark's text starts blue.
        EXPECT_GT(b.Conta(TelaProva::Pixel(ax, Y - H, ax + 700, Y - H + 200), QColor(Qt::magenta)), 0);
        EXPECT_EQ(b.superficie.ColoreTesto(), kBlu);
    }
}

// The output symbol: a disc of radius 100 in the state's colour, the number beside it, the fill left solid.
TEST(SegniElementi, AnOutputSymbolIsADiscInItsStateColour) {
    struct Caso {
        int stato;
        QColor colore;  // invalid: no disc
    };
    for (const Caso& c :
         {Caso{0, QColor(0, 255, 0)}, Caso{1, QColor(255, 0, 0)}, Caso{8, kArgento}, Caso{2, QColor()}}) {
        SCOPED_TRACE(c.stato);
        TelaProva b;
        Uscita(7).VisualizzaNumero = 1;
        Disegna_Uscita_Simbolo(b.Tela(), 7, X, Y, c.stato);
        EXPECT_GT(b.Conta(TelaProva::Pixel(X + 150, Y - 100, X + 600, Y + 100), kBlu), 0);
        if (!c.colore.isValid()) {
            EXPECT_TRUE(b.Vuoto(X, Y));
            continue;
        }
        EXPECT_EQ(b.A(X, Y), c.colore);
        EXPECT_EQ(b.A(X + 90, Y), c.colore);
        EXPECT_TRUE(b.Vuoto(X + 200, Y));
        EXPECT_EQ(b.superficie.StileRiempimento(), SuperficieMappa::Riempimento::Pieno);
        EXPECT_EQ(b.superficie.ColoreRiempimento(), c.colore);
    }
    // Without VisualizzaNumero no number.
    TelaProva b;
    Disegna_Uscita_Simbolo(b.Tela(), 7, X, Y, 1);
    EXPECT_EQ(b.Conta(TelaProva::Pixel(X + 150, Y - 100, X + 600, Y + 100), kBlu), 0);
}

// The camera symbol in state 1: a cyan ellipse with a blue outline, twice as tall as wide.
TEST(SegniElementi, ACameraSymbolIsAnUprightEllipse) {
    TelaProva b;
    Disegna_Telecamera_Simbolo(b.Tela(), 4, X, Y, 1);
    const QColor ciano(0, 255, 255);
    EXPECT_EQ(b.A(X, Y), ciano);
    // The outline, 8 pixels wide, on radii of 200 down and 100 across.
    for (const double d : {-200.0, 200.0}) {
        EXPECT_EQ(b.A(X, Y + d), kBlu);
        EXPECT_EQ(b.A(X + d / 2, Y), kBlu);
        EXPECT_TRUE(b.Vuoto(X, Y + 1.4 * d));
        EXPECT_TRUE(b.Vuoto(X + 0.9 * d, Y));
        EXPECT_EQ(b.A(X, Y + 0.65 * d), ciano);
        EXPECT_EQ(b.A(X + 0.65 * d, Y), kBlu);
    }
    EXPECT_EQ(b.Conta(TelaProva::Pixel(X + 100, Y - 100, X + 600, Y + 100), kBlu),
              b.Conta(TelaProva::Pixel(X + 100, Y - 100, X + 160, Y + 100), kBlu));  // no number
    EXPECT_EQ(b.superficie.StileRiempimento(), SuperficieMappa::Riempimento::Pieno);
    EXPECT_EQ(b.superficie.ColoreRiempimento(), ciano);

    for (const int stato : {0, 3}) {
        TelaProva c;
        Telecamera(4).VisualizzaNumero = 1;
        Disegna_Telecamera_Simbolo(c.Tela(), 4, X, Y, stato);
        if (stato == 0)
            EXPECT_EQ(c.A(X, Y), kArgento);
        else
            EXPECT_TRUE(c.Vuoto(X, Y));
        EXPECT_GT(c.Conta(TelaProva::Pixel(X + 100, Y - 100, X + 600, Y + 100), kBlu), 5);
    }
}

// The access-point symbol: a 400-twip box by the state; its text, with the sector only when shown.
TEST(SegniElementi, AnAccessPointSymbolIsABoxWithItsText) {
    const QColor colori[] = {QColor(224, 224, 224), QColor(0, 255, 0), QColor(255, 0, 0),
                             QColor(56, 123, 248), kArgento};
    for (int stato = 0; stato <= 5; ++stato) {
        SCOPED_TRACE(stato);
        TelaProva b;
        Disegna_Punto_Accesso_Simbolo(b.Tela(), 2, 5, X, Y, stato, QStringLiteral("OFF"));
        if (stato <= 4) {
            EXPECT_EQ(b.A(X + 180, Y + 180), colori[stato]);
            EXPECT_TRUE(b.Vuoto(X + 260, Y));
        } else {
            EXPECT_TRUE(b.Vuoto(X, Y));
        }
    }
    const auto larghezzaTesto = [](uint8_t visualizza) {
        TelaProva b;
        Accesso(2).VisualizzaNome = visualizza;
        Disegna_Punto_Accesso_Simbolo(b.Tela(), 2, 55, X, Y, 1, QStringLiteral("OFF"));
        const QRect t = b.Estensione(TelaProva::Pixel(X - 400, Y - 600, X + 1500, Y - 250), kBlu);
        EXPECT_NEAR(t.left(), (X - 200) / 15, 2.0);
        return t.width();
    };
    const int soloTesto = larghezzaTesto(0);
    EXPECT_GT(soloTesto, 0);
    EXPECT_GT(larghezzaTesto(1), soloTesto + 10);  // " 55" follows
}

// A number outside its table draws nothing, in either form.
TEST(SegniElementi, ANumberOutsideItsTableDrawsNothing) {
    for (const int n : {0, -3, 251, 4000}) {
        SCOPED_TRACE(n);
        TelaProva b;
        b.Icona(QStringLiteral("out1-1-0.ico"), kIcona);
        b.Icona(QStringLiteral("cam1-0-0.ico"), kIcona);
        b.Icona(QStringLiteral("pacc1-2-0.ico"), kIcona);
        TelaMappa& t = b.Tela();
        Disegna_Uscita(t, n, X, Y, 0, 0, 0, 1);
        Disegna_Uscita_Simbolo(t, n, X, Y, 1);
        Disegna_Telecamera(t, n, X, Y, 0, 0, 0, 0);
        Disegna_Telecamera_Simbolo(t, n, X, Y, 1);
        Disegna_Punto_Accesso(t, n, 1, X, Y, 0, 0, 0, 2, QStringLiteral("ON"));
        Disegna_Punto_Accesso_Simbolo(t, n, 1, X, Y, 2, QStringLiteral("ON"));
        QImage vuoto(b.strato.size(), b.strato.format());
        vuoto.fill(Qt::transparent);
        EXPECT_TRUE(b.strato == vuoto);
    }
}

// Neither icon file: nothing painted, the label where the empty 675 x 615 picture puts it.
TEST(SegniElementi, AnOutputWithoutIconFilesKeepsItsLabel) {
    TelaProva b;
    Uscita(3).VisualizzaNumero = 1;
    Disegna_Uscita(b.Tela(), 3, X, Y, 0, 0, 0, 2);
    EXPECT_TRUE(b.Vuoto(X, Y));
    const double ax = X - 225, ay = Y - 615;
    EXPECT_EQ(b.A(ax + 30, RigaBarra(ay, 50)), QColor(Qt::white));
    EXPECT_EQ(b.A(ax + 400 - 30, RigaBarra(ay, 50)), QColor(Qt::white));
}
