#include "common/lingua.h"

#include <gtest/gtest.h>

#include <random>

#include "support/temp_program_folder.h"

namespace {

// A language file as installers write it: code page 1252, CR LF lines.
const QByteArray kFile =
    "# commento\r\n"
    "1  ON LINE\r\n"
    "2     OFF LINE   \r\n"          // blanks around the text go
    "3\tTabulato\r\n"                // Tab only where no two blanks stand
    "4\tcon  due spazi\r\n"          // split at the two blanks instead
    "  5  inizia con due spazi\r\n"  // key part is a blank: ignored
    " 6  un blank davanti\r\n"       // one leading blank is harmless
    "7 un solo blank\r\n"            // no separator: ignored
    "8  \r\n"                        // empty text
    "9  prima\r\n"
    "9  dopo\r\n"  // the later line wins
    "0  zero\r\n"
    "301  oltre\r\n"
    "99999999999  enorme\r\n"
    "-4  negativo\r\n"
    "testo  senza numero\r\n"
    "10  Citt\xE0 \x80 5\r\n"    // code page 1252 bytes
    "11  \ttab resta\t \r\n"     // Tabs are not trimmed
    "12.5  mezzo\r\n"            // 12.5 rounds to 12
    "13.5  mezzo\r\n"            // 13.5 rounds to 14
    "1 5  blank nel numero\r\n"  // blanks inside the key are ignored
    "#\r\n"
    "16\r\n"
    "17  ultima senza CR LF";

TEST(CaricaLingua, ReadsTheFormat) {
    TempProgramFolder dir;
    dir.write("Lingua/it_zub.txt", kFile);
    TestiLingua t(300);
    std::vector<int> tracciati;
    ASSERT_TRUE(Carica_Lingua(PercorsoLingua(dir.path(), " it ", "_zub.txt"), t,
                              [&](int n, const QString&) { tracciati.push_back(n); }));
    struct Atteso {
        int n;
        const char* testo;
    };
    const Atteso attesi[] = {
        {1, "ON LINE"},
        {2, "OFF LINE"},
        {3, "Tabulato"},
        {4, "due spazi"},
        {5, ""},
        {6, "un blank davanti"},
        {7, ""},
        {8, ""},
        {9, "dopo"},
        {10, "Città € 5"},
        {11, "\ttab resta\t"},
        {12, "mezzo"},
        {14, "mezzo"},
        {15, "blank nel numero"},
        {16, ""},
        {17, "ultima senza CR LF"},
        {300, ""},
    };
    for (const auto& a : attesi) EXPECT_EQ(t[a.n], QString::fromUtf8(a.testo)) << a.n;
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[301], "");
    const std::vector<int> ordine = {1, 2, 3, 4, 6, 8, 9, 9, 10, 11, 12, 14, 15, 17};
    EXPECT_EQ(tracciati, ordine);
}

TEST(CaricaLingua, TableSizeLimitsTheKeys) {
    TempProgramFolder dir;
    dir.write("Lingua/it_mem.txt", "200  a\r\n201  b\r\n500  c\r\n501  d\r\n");
    TestiLingua mng(200), rolt(500);
    ASSERT_TRUE(Carica_Lingua(dir.file("Lingua/it_mem.txt"), mng));
    ASSERT_TRUE(Carica_Lingua(dir.file("Lingua/it_mem.txt"), rolt));
    EXPECT_EQ(mng[200], "a");
    EXPECT_EQ(mng[201], "");
    EXPECT_EQ(rolt[201], "b");
    EXPECT_EQ(rolt[500], "c");
    EXPECT_EQ(rolt[501], "");
}

TEST(CaricaLingua, MissingFileLeavesTheTableEmptyAndSaysSo) {
    TempProgramFolder dir;
    TestiLingua t(300);
    EXPECT_FALSE(Carica_Lingua(PercorsoLingua(dir.path(), "", "_zub.txt"), t));
    EXPECT_EQ(PercorsoLingua(dir.path(), "", "_zub.txt"), dir.path() + "/Lingua/_zub.txt");
    for (int n = 0; n <= 301; ++n) EXPECT_EQ(t[n], "");
}

TEST(CaricaLingua, AnyBytesAreReadWithoutACrash) {
    TempProgramFolder dir;
    std::mt19937 rng(12345);
    for (int giro = 0; giro < 50; ++giro) {
        QByteArray dati;
        const int lunghezza = static_cast<int>(rng() % 20000);
        for (int i = 0; i < lunghezza; ++i) {
            const unsigned r = rng() % 10;
            // keep separators, digits and line ends frequent
            dati.append(r == 0   ? ' '
                        : r == 1 ? '\t'
                        : r == 2 ? '\n'
                        : r == 3 ? '\r'
                        : r < 6  ? static_cast<char>('0' + rng() % 10)
                                 : static_cast<char>(rng()));
        }
        dir.write("Lingua/x.txt", dati);
        TestiLingua t(300);
        EXPECT_TRUE(Carica_Lingua(dir.file("Lingua/x.txt"), t));
    }
    // one very long line without a line end
    dir.write("Lingua/x.txt", "42  " + QByteArray(2'000'000, 'x'));
    TestiLingua t(300);
    EXPECT_TRUE(Carica_Lingua(dir.file("Lingua/x.txt"), t));
    EXPECT_EQ(t[42].size(), 2'000'000);
}

}  // namespace
