#include "zub/maps/disegno_zona.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <array>
#include <cstring>
#include <memory>

#include "support/temp_program_folder.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/link/stato_tabelle.h"
#include "zub/maps/icone_mappa.h"
#include "zub/maps/superficie_mappa.h"

namespace {

const QColor kIcona(0, 128, 0);
constexpr double X = 3000, Y = 3000;  // pixel 200, 200
constexpr double W = 480, H = 480;    // a 32-pixel icon

// One zone drawn on a fresh layer, with a 32 x 32 icon of one colour for type 0 in state 0.
struct Banco {
    TempProgramFolder dir;
    std::unique_ptr<IconeMappa> icone;
    SuperficieMappa superficie;
    QImage strato{1024, 768, QImage::Format_ARGB32_Premultiplied};
    StatoTabelle tabelle;
    bool loggato = true;
    bool clear = false;
    std::array<bool, 701> batteria{};

    explicit Banco(bool conIcona = true) {
        Cliente() = SitoCliente();
        strato.fill(Qt::transparent);
        QDir().mkpath(dir.file("Icon"));
        if (conIcona) {
            QImage i(32, 32, QImage::Format_ARGB32);
            i.fill(kIcona);
            QImageWriter(dir.file("Icon/sens1-0-0.ico"), "ico").write(i);
        }
        icone = std::make_unique<IconeMappa>(dir.file("Icon"));
        for (int n = 1; n < kMessaggiZub; ++n) TestiZub().Imposta(n, QString());
        TestiZub().Imposta(124, QStringLiteral("T"));
        TestiZub().Imposta(125, QStringLiteral("ABCDEFGHIJ"));
        TestiZub().Imposta(265, QStringLiteral("ABCDE"));
    }
    TelaMappa Contesto() { return TelaMappa{&strato, superficie, *icone, tabelle, loggato, clear, batteria}; }
    void Icona(int n, int zoom = 0) {
        TelaMappa c = Contesto();
        DisegnaZonaIcona(c, n, X, Y, 0, 0, zoom, 0);
    }
    void Simbolo(int n, int stato) {
        TelaMappa c = Contesto();
        DisegnaZonaSimbolo(c, n, X, Y, stato);
    }
    // The pixel at twips (x, y).
    QColor A(double x, double y) const { return strato.pixelColor(int(x / 15), int(y / 15)); }
    bool Colore(double x, double y, const QColor& c) const { return A(x, y) == c; }
    // Pixels of the colour within r pixels of the mark's centre.
    int ContaNelCerchio(double r, const QColor& c) const {
        int n = 0;
        for (int y = 0; y < strato.height(); ++y)
            for (int x = 0; x < strato.width(); ++x)
                n += (x + 0.5 - X / 15) * (x + 0.5 - X / 15) + (y + 0.5 - Y / 15) * (y + 0.5 - Y / 15) <
                         r * r &&
                     strato.pixelColor(x, y) == c;
        return n;
    }
    int Conta(const QRect& r, const QColor& c) const {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += strato.pixelColor(x, y) == c;
        return n;
    }
};

Dati_Zona_Oc& Zona(int n) { return Cliente().ElencoZone[static_cast<std::size_t>(n)]; }

}  // namespace

// The icon centred on its place and 100 twips larger per zoom step, the alarm ring at W - W \ 3.
TEST(DisegnoZona, IconRingAndHatch) {
    {
        Banco b;
        b.Icona(1);
        EXPECT_TRUE(b.Colore(X + 225, Y, kIcona));
        EXPECT_FALSE(b.Colore(X + 270, Y, kIcona));
    }
    {
        Banco b;
        b.Icona(1, 2);  // 680 twips wide
        EXPECT_TRUE(b.Colore(X + 320, Y, kIcona));
        EXPECT_FALSE(b.Colore(X + 360, Y, kIcona));
    }
    for (const bool tratteggio : {false, true}) {
        SCOPED_TRACE(tratteggio ? "hatched" : "ring");
        Banco b;
        Cliente().MappaCliente.VistaNuovoAllarme = tratteggio ? 1 : 0;
        b.tabelle.stato_allarme_zone[1] = 1;
        b.Icona(1);
        const double r = W - DivisioneIntera(W, 3);  // 320 twips
        EXPECT_TRUE(b.Colore(X + r, Y, Qt::red));
        EXPECT_TRUE(b.Colore(X, Y - r, Qt::red));
        // Pen 8 or 6: the ring ends about 4 or 3 pixels beyond the radius.
        EXPECT_FALSE(b.Colore(X + r + (tratteggio ? 60 : 75), Y, Qt::red));
        // Inside the ring only a hatch draws, over the icon.
        const int dentro = b.ContaNelCerchio(16, Qt::red);
        if (tratteggio)
            EXPECT_GT(dentro, 20);
        else
            EXPECT_EQ(dentro, 0);
    }
}

// The bar behind the number: 400, 500 or 600 twips by the number, its height by the zoom step.
TEST(DisegnoZona, NumberLabelBar) {
    struct Caso {
        int n, zoom, larghezza, spostamento;
    };
    const Caso casi[] = {{7, 0, 400, 50},   {45, 0, 500, 50},  {700, 0, 600, 50},
                         {7, 2, 400, -250}, {7, -2, 400, 250}, {7, 5, 400, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "zone " << c.n << " zoom " << c.zoom);
        Banco b;
        Zona(c.n).VisualizzaNumero = 1;
        b.Icona(c.n, c.zoom);
        const double ax = X - DivisioneIntera(W, 2) + 100, ay = Y - H;
        const double barra = ay + 100 + c.spostamento;
        // Its lower edge, below the glyphs: white from its start to its end, nothing past the round end.
        EXPECT_TRUE(b.Colore(ax + 30, barra + 75, Qt::white));
        EXPECT_TRUE(b.Colore(ax + c.larghezza - 30, barra + 75, Qt::white));
        EXPECT_FALSE(b.Colore(ax + c.larghezza + 150, barra, Qt::white));
        EXPECT_FALSE(b.Colore(ax + 30, barra + 150, Qt::white));
    }
}

// The symbol's box in the state's colour, none for an unknown code, the alarm circle of radius 400.
TEST(DisegnoZona, SymbolBoxAndAlarmCircle) {
    struct Caso {
        int stato;
        QColor colore;  // invalid: no box
    };
    const Caso casi[] = {{0, QColor(0, 255, 0)},   {1, QColor(255, 0, 0)},     {2, QColor(255, 0, 255)},
                         {3, QColor(255, 255, 0)}, {8, QColor(192, 192, 192)}, {5, QColor()}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.stato);
        Banco b;
        b.Simbolo(7, c.stato);
        if (c.colore.isValid())
            EXPECT_TRUE(b.Colore(X + 150, Y + 75, c.colore));
        else
            EXPECT_EQ(b.A(X + 150, Y + 75).alpha(), 0);
    }
    Banco b;
    b.tabelle.stato_allarme_zone[7] = 1;
    b.Simbolo(7, 1);
    EXPECT_TRUE(b.Colore(X + 400, Y, Qt::red));
    EXPECT_TRUE(b.Colore(X, Y + 400, Qt::red));
    EXPECT_EQ(b.A(X + 500, Y).alpha(), 0);
}

// The bubble's frame is 120 twips per character of its longest row; off line no dot and no bubble.
TEST(DisegnoZona, BubbleFrameAndOffLine) {
    const auto prepara = [](Banco& b) {
        Zona(1).BoxMessaggi = true;
        Cliente().MessaggiZone[1].Byte.fill(1);
        b.tabelle.stato_battb_zone[1] = 1;
        b.tabelle.stato_attiva_zone[1] = 1;
    };
    {
        Banco b;
        prepara(b);
        b.Icona(1);
        const double bx = X - DivisioneIntera(W, 2) + 100, by = Y - H;
        // The frame's right edge at bx + 400 + 120 x 10, just below its top.
        EXPECT_TRUE(b.Colore(bx + 400 + 1200, by + 150 + 60, Qt::black));
        EXPECT_EQ(b.A(bx + 400 + 1200 + 60, by + 150 + 60).alpha(), 0);
        EXPECT_TRUE(b.Colore(bx + 400, by + 150 + 60, Qt::black));
        EXPECT_TRUE(b.Colore(X - 300, Y - 150, Qt::red));  // the armed dot
    }
    {
        Banco b;
        prepara(b);
        b.loggato = false;
        b.Icona(1);
        EXPECT_EQ(b.Conta(QRect(0, 0, 1024, 768), Qt::black), 0);
        EXPECT_FALSE(b.Colore(X - 300, Y - 150, Qt::red));
        EXPECT_FALSE(b.batteria[1]);
    }
}

// Both files missing: nothing painted, the label where the empty 675 x 615 picture puts it.
TEST(DisegnoZona, NoIconFilePaintsNothingAndKeepsTheLabel) {
    Banco b(/*conIcona=*/false);
    Zona(3).VisualizzaNumero = 1;
    b.Icona(3);
    EXPECT_EQ(b.Conta(QRect(0, 0, 1024, 768), kIcona), 0);
    const double ax = X - 337 + 100, ay = Y - 615;
    EXPECT_TRUE(b.Colore(ax + 30, ay + 150 + 75, Qt::white));
}

// The drawing reads the state tables and writes none; the low-battery row ends with one cleared picture.
TEST(DisegnoZona, WritesNoStateTableAndClearsOnceWhenLowBatteryEnds) {
    Banco b;
    for (int n : {1, 2}) {
        Zona(n).BoxMessaggi = true;
        Cliente().MessaggiZone[static_cast<std::size_t>(n)].Byte.fill(1);
    }
    StatoTabelle& t = b.tabelle;
    for (auto tabella : {&StatoTabelle::stato_battb_zone, &StatoTabelle::stato_sopravv_zone,
                         &StatoTabelle::stato_antimask_zone, &StatoTabelle::stato_anomalia_zone,
                         &StatoTabelle::stato_disqualifica_zone, &StatoTabelle::stato_lentisporche_zone,
                         &StatoTabelle::stato_attiva_zone, &StatoTabelle::stato_esclus_zone})
        (t.*tabella)[1] = 1;
    const StatoTabelle prima = t;
    b.Icona(1);
    b.Simbolo(1, 0);
    b.Icona(2);
    EXPECT_EQ(std::memcmp(&prima, &t, sizeof t), 0);
    EXPECT_TRUE(b.batteria[1]);
    EXPECT_FALSE(b.clear);

    t.stato_battb_zone[1] = 0;
    b.Icona(1);
    EXPECT_TRUE(b.clear);
    EXPECT_FALSE(b.batteria[1]);
    b.clear = false;
    b.Icona(1);
    EXPECT_FALSE(b.clear);
}

// A number outside 1 to 700 draws nothing.
TEST(DisegnoZona, NumberOutsideTheTablesDrawsNothing) {
    for (int n : {0, -1, 701, 32767}) {
        Banco b;
        b.Icona(n);
        b.Simbolo(n, 0);
        EXPECT_EQ(b.Conta(QRect(0, 0, 1024, 768), QColor(0, 0, 0, 0)), 1024 * 768) << n;
    }
}
