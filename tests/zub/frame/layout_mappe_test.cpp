#include "zub/frame/layout_mappe.h"

#include <gtest/gtest.h>

namespace {

QStringList Descrizioni(int n) {
    QStringList d;
    for (int i = 1; i <= n; ++i) d.append(QStringLiteral("Piano %1").arg(i));
    return d;
}

int Visibili(const PannelloMappe& p) {
    int n = 0;
    for (const auto& b : p.pulsanti) n += b.visibile;
    return n;
}

TEST(PannelloMappe, NoMapsHideEveryButtonAndLabel) {
    const PannelloMappe p = CalcolaPannelloMappe(0, Descrizioni(64));
    EXPECT_EQ(Visibili(p), 0);
    for (const auto& e : p.etichette) {
        EXPECT_FALSE(e.visibile);
        EXPECT_TRUE(e.testo.isEmpty());
    }
    // captions are always the map numbers
    EXPECT_EQ(p.pulsanti[0].testo, "1");
    EXPECT_EQ(p.pulsanti[63].testo, "64");
}

TEST(PannelloMappe, SixteenMapsFormOneColumnWithLabels) {
    QStringList d = Descrizioni(16);
    d[3].clear();  // an empty description leaves its label hidden
    const PannelloMappe p = CalcolaPannelloMappe(16, d);
    EXPECT_EQ(Visibili(p), 16);
    EXPECT_EQ(p.pulsanti[0].posto, QPoint(60, 60));
    EXPECT_EQ(p.pulsanti[15].posto, QPoint(60, 60 + 480 * 15));
    EXPECT_FALSE(p.pulsanti[16].visibile);
    EXPECT_FALSE(p.pulsanti[16].posto.has_value());
    EXPECT_FALSE(p.pulsanti[0].tooltip.has_value());
    EXPECT_EQ(p.etichette[15].posto, QPoint(480, 60 + 480 * 15));
    EXPECT_EQ(p.etichette[15].testo, "Piano 16");
    EXPECT_TRUE(p.etichette[15].visibile);
    EXPECT_FALSE(p.etichette[3].visibile);
    EXPECT_EQ(p.etichette[3].posto, QPoint(480, 60 + 480 * 3));
}

TEST(PannelloMappe, MoreThanSixteenMapsFormAGridWithTooltips) {
    const PannelloMappe p17 = CalcolaPannelloMappe(17, Descrizioni(17));
    EXPECT_EQ(Visibili(p17), 17);
    EXPECT_EQ(p17.pulsanti[0].posto, QPoint(60, 60));
    EXPECT_EQ(p17.pulsanti[3].posto, QPoint(1320, 60));
    EXPECT_EQ(p17.pulsanti[16].posto, QPoint(60, 1980));
    EXPECT_EQ(p17.pulsanti[16].tooltip, QString("Piano 17"));
    for (const auto& e : p17.etichette) EXPECT_FALSE(e.visibile);

    const PannelloMappe p64 = CalcolaPannelloMappe(64, Descrizioni(64));
    EXPECT_EQ(Visibili(p64), 64);
    EXPECT_EQ(p64.pulsanti[63].posto, QPoint(1320, 7260));
    // every button still fits the 1755 x 7755 page
    for (const auto& b : p64.pulsanti) {
        EXPECT_LE(b.posto->x() + 360, 1755);
        EXPECT_LE(b.posto->y() + 450, 7755);
    }
}

TEST(PannelloMappe, MissingDescriptionsReadAsEmpty) {
    const PannelloMappe p = CalcolaPannelloMappe(3, {QStringLiteral("Unico")});
    EXPECT_TRUE(p.etichette[0].visibile);
    EXPECT_FALSE(p.etichette[1].visibile);
    EXPECT_FALSE(p.etichette[2].visibile);
    EXPECT_EQ(Visibili(p), 3);
}

}  // namespace
