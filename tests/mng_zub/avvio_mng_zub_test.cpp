#include <gtest/gtest.h>

#include <QFile>
#include <QSysInfo>

#include "mng_zub/file_manager.h"
#include "mng_zub/istanza_mng_zub.h"
#include "mng_zub/mod_mng_zub.h"
#include "mng_zub/parametri_mng_zub.h"
#include "mng_zub/testi_mng_zub.h"
#include "qstring_print.h"
#include "support/temp_program_folder.h"

namespace {

TEST(ParametriRigaComando, Switches) {
    const struct {
        const char* riga;
        const char* lingua;
        bool debug;
    } kCasi[] = {
        {"", "it", false},
        {"-l en -x dbg", "en", true},
        {"-x  dbg ", "it", true},
        {"-x DBG", "it", false},
        {"-X dbg", "it", false},
        {"-xdbgx", "it", false},
        {"-l", "", false},
        {"-len -lde", "de", false},  // the later one wins
        {"-xdbg -xaltro -a1", "it", true},
    };
    for (const auto& c : kCasi) {
        const StatoMngZub s = ParametriRigaComando(QString::fromUtf8(c.riga));
        EXPECT_EQ(s.CodiceLingua, QString::fromUtf8(c.lingua)) << c.riga;
        EXPECT_EQ(s.DebugAttivo, c.debug) << c.riga;
    }
}

TEST(VersioneMngZub, RevisionRule) {
    const struct {
        int revisione;
        const char* testo;
    } kCasi[] = {{6300, "V2.0p3"}, {6305, "V2.0p3r05"}, {1234, "V2.01234"}, {8123, "V2.0w1r23"}};
    for (const auto& c : kCasi) EXPECT_EQ(VersioneMngZub(2, 0, c.revisione), c.testo) << c.revisione;
}

TEST(TitoloArchivio, MessageVersionAndDebugMark) {
    EXPECT_EQ(TitoloArchivio("Archivio", "V2.0p3", false), "Archivio - V2.0p3");
    EXPECT_EQ(TitoloArchivio("Archivio", "V2.0p3", true), "Archivio - V2.0p3 --- DEBUG --- ");
    EXPECT_EQ(TitoloArchivio("", "V2.0p3", false), " - V2.0p3");  // no language file
}

TEST(CaricaTestiMngZub, TableOf200AndSafeCodes) {
    TempProgramFolder cartella;
    cartella.write("Lingua/en_mng_zub.txt", "0  zero\r\n1  Customers\r\n200  last\r\n201  beyond\r\n");
    cartella.write("Lingua/_mng_zub.txt", "1  no code\r\n");
    cartella.write("x_mng_zub.txt", "1  outside\r\n");
    TestiLingua testi(kDimensioneTestiMngZub);
    ASSERT_TRUE(CaricaTestiMngZub(cartella.path(), "en", testi));
    EXPECT_EQ(testi[1], "Customers");
    EXPECT_EQ(testi[200], "last");
    EXPECT_EQ(testi.Dimensione(), 200);
    EXPECT_TRUE(CaricaTestiMngZub(cartella.path(), "", testi));  // "-l" without a value
    EXPECT_EQ(testi[1], "no code");
    for (const char* codice : {"../x", "de", "en/../en"}) {
        EXPECT_FALSE(CaricaTestiMngZub(cartella.path(), codice, testi)) << codice;
        EXPECT_EQ(testi[1], "") << codice;
    }
}

TEST(ModMngZub, FillFilterAndCentre) {
    EXPECT_EQ(Riempi_Zeri("123", 6), "000123");
    EXPECT_EQ(Riempi_Zeri("AB", 6), "0000AB");
    EXPECT_EQ(Riempi_Zeri("123456", 6), "123456");
    for (int codice : {int('0'), int('5'), int('9'), 8}) EXPECT_EQ(Solo_Numeri(codice), codice);
    for (int codice : {int('a'), int(' '), int('-'), 13, 0x2F, 0x3A})
        EXPECT_EQ(Solo_Numeri(codice), 0) << codice;
    EXPECT_EQ(PosizioneCentrata(QRect(0, 0, 1000, 700), QSize(400, 100)), QPoint(300, 200));
    EXPECT_EQ(PosizioneCentrata(QRect(100, 50, 1000, 700), QSize(400, 100)), QPoint(400, 250));
}

TEST(FileManager, RotationPeriodAndRotationFile) {
    TempProgramFolder cartella;
    EXPECT_FALSE(LeggiTempoRotazione(cartella.path()).has_value());
    const struct {
        QByteArray contenuto;
        const char* riga;
    } kCasi[] = {{"45\r\n60\r\n", "45"}, {"", ""}, {"400", "400"}, {" 7 \n", " 7 "}};
    for (const auto& c : kCasi) {
        cartella.write("MG_ZUB.ini", c.contenuto);
        EXPECT_EQ(LeggiTempoRotazione(cartella.path()), QString::fromUtf8(c.riga)) << c.riga;
    }
    cartella.write("MG_ZUB_R.txt", "C000123\r\n");
    EliminaFileRotazione(cartella.path());
    EXPECT_FALSE(QFile::exists(cartella.file("MG_ZUB_R.txt")));
    EliminaFileRotazione(cartella.path());  // nothing there: nothing happens
}

TEST(IstanzaMngZub, StaleLockOfADeadCopyIsTakenOver) {
    TempProgramFolder cartella;
    cartella.write("mng_zub.lock", "999999999\nmng_zub\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    IstanzaMngZub istanza(cartella.path());
    EXPECT_TRUE(istanza.Acquisisci());
}

}  // namespace

namespace {

TEST(LinguaMngZub, BothLanguagesGiveEveryMessageTheWindowUses) {
    std::vector<int> numeri{1, 2, 3, 4, 5, 6, 7, 8, 35, 109, 110, 111, 112};
    for (int n = 10; n <= 30; ++n) numeri.push_back(n);
    numeri.push_back(36);  // the rotation
    for (const char* codice : {"it", "en"}) {
        TestiLingua testi(kDimensioneTestiMngZub);
        ASSERT_TRUE(CaricaTestiMngZub(ZUB_SOURCE_DIR, codice, testi)) << codice;
        for (int n : numeri) EXPECT_FALSE(testi[n].isEmpty()) << codice << " " << n;
    }
    TestiLingua testi(kDimensioneTestiMngZub);
    ASSERT_TRUE(CaricaTestiMngZub(ZUB_SOURCE_DIR, "it", testi));
    EXPECT_EQ(testi[6], QString::fromUtf8("Citt\u00e0"));  // code page 1252 on disk
}

}  // namespace
