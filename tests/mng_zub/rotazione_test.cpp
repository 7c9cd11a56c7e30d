#include "mng_zub/rotazione.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "qstring_print.h"
#include "support/temp_program_folder.h"

namespace {

TEST(Rotazione, MarkPassesOnAndWrapsAround) {
    std::vector<VoceRotazione> elenco = ElencoDaRotanti({"000101", " 000102 ", "000103"});
    EXPECT_EQ(TestoRotazione(elenco), QByteArray("C000101 0\r\nC000102 1\r\nC000103 1\r\n"));
    const char* kAttesi[] = {"C000101 1\r\nC000102 0\r\nC000103 1\r\n",
                             "C000101 1\r\nC000102 1\r\nC000103 0\r\n",
                             "C000101 0\r\nC000102 1\r\nC000103 1\r\n"};
    for (const char* atteso : kAttesi) {
        AvanzaElenco(elenco);
        EXPECT_EQ(TestoRotazione(elenco), QByteArray(atteso));
    }
}

TEST(Rotazione, PeriodAsAStartReadsIt) {
    const struct {
        const char* testo;
        int tempo;
    } kCasi[] = {{"", 0},    {"000", 0},       {"999", 999},     {"45", 45},        {"7.5", 8},
                 {"abc", 0}, {"32767", 32767}, {"99999", 32767}, {"-40000", 32767}, {"12x", 12}};
    for (const auto& c : kCasi) EXPECT_EQ(LeggiTempoRotazione16(c.testo), c.tempo) << c.testo;
}

TEST(Rotazione, TicksCountDownThenMove) {
    int contatore = 0;
    EXPECT_TRUE(TickRotazione(contatore, 2));  // the first rotation of a run moves at once
    EXPECT_FALSE(TickRotazione(contatore, 2));
    EXPECT_FALSE(TickRotazione(contatore, 2));
    EXPECT_TRUE(TickRotazione(contatore, 2));
    contatore = -3;  // a negative period from a hand-edited file moves at every tick
    EXPECT_TRUE(TickRotazione(contatore, -3));
}

TEST(Rotazione, PublicationReplacesTheFileWholeAndLeavesNoStaging) {
    TempProgramFolder cartella;
    cartella.write("MG_ZUB_R.txt", "C000009 0\r\n");
    const auto elenco = ElencoDaRotanti({"000101", "000102"});
    EXPECT_EQ(PubblicaRotazione(cartella.path(), elenco), EsitoFileRotazione::Ok);
    EXPECT_EQ(cartella.read("MG_ZUB_R.txt"), QByteArray("C000101 0\r\nC000102 1\r\n"));
    EXPECT_FALSE(QFile::exists(cartella.file("tmp_MG_ZUB_R.txt")));

    EXPECT_EQ(EliminaRotazione(cartella.path()), EsitoFileRotazione::Ok);
    EXPECT_FALSE(QFile::exists(cartella.file("MG_ZUB_R.txt")));
    EXPECT_EQ(EliminaRotazione(cartella.path()), EsitoFileRotazione::Ok);  // nothing there
}

TEST(Rotazione, StagingFileThatCannotBeWrittenIsMissingAndSoIsTheRotationFile) {
    TempProgramFolder cartella;
    cartella.write("MG_ZUB_R.txt", "C000009 0\r\n");
    ASSERT_TRUE(QDir().mkpath(cartella.file("tmp_MG_ZUB_R.txt")));  // not a file that can be written
    EXPECT_EQ(PubblicaRotazione(cartella.path(), ElencoDaRotanti({"000101", "000102"})),
              EsitoFileRotazione::FileMancante);
    EXPECT_FALSE(QFile::exists(cartella.file("MG_ZUB_R.txt")));
}

TEST(Rotazione, IniHoldsTheBoxTextAsItStood) {
    TempProgramFolder cartella;
    EXPECT_TRUE(ScriviMgZubIni(cartella.path(), "000"));
    EXPECT_EQ(cartella.read("MG_ZUB.ini"), QByteArray("000\r\n"));
    EXPECT_TRUE(ScriviMgZubIni(cartella.path(), ""));
    EXPECT_EQ(cartella.read("MG_ZUB.ini"), QByteArray("\r\n"));
}

}  // namespace
