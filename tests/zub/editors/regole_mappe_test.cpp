#include "zub/editors/regole_mappe.h"

#include <gtest/gtest.h>

namespace {

TEST(RegoleMappe, RowsAndPagesNeverPassTheWindowsSixtyFour) {
    struct Caso {
        int n, righe, pagine;
    };
    for (const Caso& c :
         {Caso{0, 0, 1}, Caso{1, 1, 1}, Caso{5, 5, 1}, Caso{6, 6, 2}, Caso{7, 7, 2}, Caso{60, 60, 12},
          Caso{61, 61, 13}, Caso{64, 64, 13}, Caso{99, 64, 13}, Caso{200, 64, 13}, Caso{-3, 0, 1}}) {
        const RighePagine r = RighePagineMappe(c.n);
        EXPECT_EQ(r.righe, c.righe) << c.n;
        EXPECT_EQ(r.pagine, c.pagine) << c.n;
    }
}

TEST(RegoleMappe, TheCountIsClampedToOneToSixtyFour) {
    struct Caso {
        const char* testo;
        const char* dopo;
        bool dentro;
    };
    for (const Caso& c : {Caso{"7", "7", true}, Caso{"70", "64", false}, Caso{"0", "1", false},
                          Caso{"", "1", false}, Caso{"64", "64", true}, Caso{"99", "64", false}}) {
        const EsitoRange e = LimitaNumeroMappe(QString::fromLatin1(c.testo));
        EXPECT_EQ(e.testo, QLatin1String(c.dopo)) << c.testo;
        EXPECT_EQ(e.inRange, c.dentro) << c.testo;
    }
    EXPECT_EQ(NumeroNelTesto(""), 0);
    EXPECT_EQ(NumeroNelTesto("90x"), 90);
}

TEST(RegoleMappe, OnlyAPlainFileNameIsAccepted) {
    for (const char* buono : {"mappa.jpg", "  piano terra.bmp ", "a..b.wmf", ".nascosto"})
        EXPECT_TRUE(NomeImmagineAccettato(QString::fromLatin1(buono))) << buono;
    for (const char* cattivo : {"../x.jpg", "a/b.jpg", "a\\b.jpg", "..", ".", "  ", "", " .. "})
        EXPECT_FALSE(NomeImmagineAccettato(QString::fromLatin1(cattivo))) << cattivo;
    EXPECT_FALSE(NomeImmagineAccettato(QStringLiteral("a") + QChar(0) + QStringLiteral("b")));
    EXPECT_EQ(NomeImmagine("  piano terra.bmp "), "piano terra.bmp");
}

TEST(RegoleMappe, ASideStaysWithinOnePixelAndSixteenBits) {
    EXPECT_EQ(LimitaLato(-2000), 15);
    EXPECT_EQ(LimitaLato(0), 15);
    EXPECT_EQ(LimitaLato(1500.4), 1500);
    EXPECT_EQ(LimitaLato(45000), 32767);
    EXPECT_EQ(LimitaLato(std::numeric_limits<double>::quiet_NaN()), 15);
}

}  // namespace
