#include "mng_zub/sinottico.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "archivio_prova.h"
#include "mng_zub/archivio_clienti.h"
#include "mng_zub/crea_archivio.h"
#include "mng_zub/schema_archivio.h"
#include "qstring_print.h"
#include "support/temp_program_folder.h"
#include "zub/frame/controllo_manager.h"

// Failure messages show a cell as its text and colour.
void PrintTo(const CellaSinottico& c, std::ostream* os) {
    *os << '"' << c.testo.toStdString() << "\" (" << c.sfondo.r << ',' << c.sfondo.g << ',' << c.sfondo.b
        << ')';
}

namespace {

TestiLingua Messaggi() {
    TestiLingua t(200);
    for (int n : {29, 31, 32, 33, 34}) t.Imposta(n, QStringLiteral("m%1").arg(n));
    return t;
}

// A row where every cell shows something, to see which cells a line leaves.
const CellaSinottico kVecchia{QStringLiteral("old"), ColoreRgb{1, 2, 3}};
RigaSinottico RigaPiena() {
    RigaSinottico r;
    r.fill(kVecchia);
    return r;
}

// The cells 2 to 20 that differ from the base, as "col:text:colour" with
// the colour W (white), G (light grey), V (green), R (red), Y (yellow).
QString Cambiate(const RigaSinottico& r, const CellaSinottico& base = kVecchia) {
    QStringList parti;
    for (int c = 2; c < kColonneSinottico; ++c) {
        if (r[c] == base) continue;
        const ColoreRgb s = r[c].sfondo;
        const char* nome = s == kBianco         ? "W"
                           : s == kGrigioChiaro ? "G"
                           : s == kVerde        ? "V"
                           : s == kRosso        ? "R"
                           : s == kGiallo       ? "Y"
                                                : "?";
        parti << QStringLiteral("%1:%2:%3").arg(c).arg(r[c].testo, QString::fromLatin1(nome));
    }
    return parti.join(u' ');
}

// " a::W" to " b::W": the sector cells a line clears.
std::string Bianche(int a) {
    std::string s;
    for (int c = a; c <= 20; ++c) s += " " + std::to_string(c) + "::W";
    return s;
}

TEST(TokenSinottico, EachLineSetsTheCellsOfItsTableAndLeavesTheRest) {
    const TestiLingua testi = Messaggi();
    struct Caso {
        const char* riga;
        std::string cambiate;
    };
    const Caso casi[] = {
        {"-L1 -A2 -Z3 -SOFF1;HO2;", "2:m32:R 3:m34:R 4:m29:R 5:OFF1:V 6:HO2:R" + Bianche(7)},
        {"-L0 -A0 -Z0 -S", "2:m31:V 3::W 4::W" + Bianche(5)},
        {"-Z1 -A1", "3::G 4::G"},
        {"-Z2", "3:m33:Y"},
        {"-SHO1;AR2", "5:HO1:R" + Bianche(6)},
        {"-Soff3;", "5:off3:V" + Bianche(6)},
        {"-S OFF 1 ; ON2;", "5:OFF1:V 6:ON2:R" + Bianche(7)},
        // an item with both words ends red; one with neither leaves its cell
        {"-SOFFHO1;x;;PE4;", "5:OFFHO1:R 8:PE4:R" + Bianche(9)},
        {"-l1 -a2 -z3 -s", ""},
        {"-Lx -A -Z256 -L-1 -L1e0 -L2 -A3 -Z4 -L1.5 -A3.5", ""},
        {"-A2.5", "4:m29:R"},
        {"-L0.5", "2:m31:V"},
        {"-L+1", "2:m32:R"},
        {"-L1  -A0", "2:m32:R 4::W"},
        {"-L 1 ", "2:m32:R"},
        {"L1 x -L", ""},
    };
    for (const Caso& c : casi) {
        RigaSinottico r = RigaPiena();
        ApplicaRigaStato(r, QString::fromLatin1(c.riga), testi);
        EXPECT_EQ(Cambiate(r).toStdString(), c.cambiate) << c.riga;
        EXPECT_EQ(r[0], kVecchia);
        EXPECT_EQ(r[1], kVecchia);
    }
}

TEST(TokenSinottico, AtMostSixteenSectorItemsAreShown) {
    const TestiLingua testi = Messaggi();
    for (int n : {16, 20, 40}) {
        QString riga = QStringLiteral("-S");
        for (int k = 1; k <= n; ++k) riga += QStringLiteral("AR%1;").arg(k);
        RigaSinottico r = RigaPiena();
        ApplicaRigaStato(r, riga, testi);
        for (int k = 1; k <= 16; ++k) {
            EXPECT_EQ(r[4 + k].testo, QStringLiteral("AR%1").arg(k)) << n;
            EXPECT_EQ(r[4 + k].sfondo, kRosso) << n;
        }
    }
    RigaSinottico r = RigaPiena();
    ApplicaRigaStato(r, QStringLiteral("-SON1;ON2;ON3;"), testi);
    for (int c = 8; c <= 20; ++c) EXPECT_EQ(r[c], CellaSinottico{}) << c;
}

TEST(TokenSinottico, NumbersAreWholeDecimalsRoundedHalfToEven) {
    EXPECT_EQ(ValoreStato(u" 2 "), 2);
    EXPECT_EQ(ValoreStato(u"0.5"), 0);
    EXPECT_EQ(ValoreStato(u"1.5"), 2);
    EXPECT_EQ(ValoreStato(u"255.4"), 255);
    EXPECT_EQ(ValoreStato(u"-0.4"), 0);
    for (QStringView no : {u"", u" ", u"x", u"1x", u"255.5", u"-1", u"1e0", u"0x1", u"1.2.3", u".", u"\t1"})
        EXPECT_FALSE(ValoreStato(no).has_value()) << no.toString().toStdString();
}

// A temporary program folder with an archive and the status files the test writes.
class Sinottico : public ::testing::Test {
protected:
    void SetUp() override {
        const QString percorso = cartella.file(QString::fromLatin1(kFileArchivio));
        ASSERT_TRUE(CreaArchivioVuoto(percorso, nullptr));
        ASSERT_TRUE(archivio.Apri(percorso).ok());
        for (const auto& [codice, nome] :
             {std::pair{"000101", "Rossi"}, {"000103", "Bianchi"}, {"0000AB", "Verdi"}})
            ASSERT_TRUE(archivio.Aggiungi(Cliente(codice, nome)).ok());
    }
    void Stato(const QString& nome, const QByteArray& riga) { cartella.write("Info_ZUB/" + nome, riga); }
    void Aggiorna() { AggiornaSinottico(griglia, cartella.path(), archivio, testi); }
    QStringList Righe() const {
        QStringList righe;
        for (int n = 1; n < griglia.Righe(); ++n)
            righe << griglia.Riga(n)[0].testo + u'/' + griglia.Riga(n)[1].testo + u' ' +
                         Cambiate(griglia.Riga(n), {});
        return righe;
    }
    QStringList Copie() const {
        return QDir(cartella.file("Info_ZUB"))
            .entryList({QStringLiteral("*tmp")}, QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    TempProgramFolder cartella;
    ArchivioClienti archivio;
    TestiLingua testi = Messaggi();
    GrigliaSinottico griglia;
};

TEST_F(Sinottico, NoFolderOrNoFilesGiveTheHeaderAlone) {
    griglia.ImpostaRighe(3);
    Aggiorna();
    EXPECT_EQ(griglia.Righe(), 1);
    QDir().mkpath(cartella.file("Info_ZUB"));
    griglia.ImpostaRighe(3);
    Aggiorna();
    EXPECT_EQ(griglia.Righe(), 1);
}

TEST_F(Sinottico, OneRowPerArchivedCustomerInNameOrder) {
    Stato("C000103.mginf", "-L0 -A0 -Z0 -S\r\n");
    Stato("C000102.mginf", "-L1 -A2 -Z3 -SOFF1;\r\n");  // not in the archive
    Stato("C000101.mginf", "-L1 -A2 -Z3 -SOFF1;HO2;\r\n");
    griglia.ImpostaRighe(5);
    Aggiorna();
    EXPECT_EQ(Righe(), QStringList({"Rossi/000101 2:m32:R 3:m34:R 4:m29:R 5:OFF1:V 6:HO2:R",
                                    "Bianchi/000103 2:m31:V"}));
    EXPECT_EQ(griglia.Righe(), 3);
    EXPECT_EQ(Copie(), QStringList());
    EXPECT_EQ(cartella.read("Info_ZUB/C000102.mginf"), "-L1 -A2 -Z3 -SOFF1;\r\n");
}

TEST_F(Sinottico, RowsNeverCarryAnotherCustomersState) {
    Stato("C000101.mginf", "-L1 -A2 -Z3 -SOFF1;HO2;\r\n");
    Stato("C000103.mginf", "-L1 -A1 -Z1 -SAR1;\r\n");
    Aggiorna();
    ASSERT_EQ(Righe(), QStringList({"Rossi/000101 2:m32:R 3:m34:R 4:m29:R 5:OFF1:V 6:HO2:R",
                                    "Bianchi/000103 2:m32:R 3::G 4::G 5:AR1:R"}));

    // 000103 now has row 1, and its line cannot be read: the row starts empty.
    QFile::remove(cartella.file("Info_ZUB/C000101.mginf"));
    cartella.write("Info_ZUB/C000103.mginftmp/blocca", "");
    Aggiorna();
    EXPECT_EQ(Righe(), QStringList({"Bianchi/000103 "}));

    // A row that keeps its account keeps its cells when the line cannot be read.
    QDir(cartella.file("Info_ZUB/C000103.mginftmp")).removeRecursively();
    Aggiorna();
    ASSERT_EQ(Righe(), QStringList({"Bianchi/000103 2:m32:R 3::G 4::G 5:AR1:R"}));
    cartella.write("Info_ZUB/C000103.mginftmp/blocca", "");
    Stato("C000103.mginf", "-L0 -A0 -Z0 -S\r\n");
    Aggiorna();
    EXPECT_EQ(Righe(), QStringList({"Bianchi/000103 2:m32:R 3::G 4::G 5:AR1:R"}));
}

TEST_F(Sinottico, AnyContentAndAnyNamePassWithoutHarm) {
    QByteArray binario;
    for (int b = 0; b < 256; ++b) binario += static_cast<char>(b);
    QByteArray quaranta = "-S";
    for (int k = 1; k <= 40; ++k) quaranta += "HO" + QByteArray::number(k) + ';';
    const QByteArray contenuti[] = {
        "", binario, QByteArray(10240, '-') + "\r\n", "-l1 -a2 -z3 -s\r\n", quaranta, "\r\n-L1\r\n"};
    for (const QByteArray& c : contenuti) {
        Stato("C000101.mginf", c);
        Aggiorna();
        ASSERT_EQ(griglia.Righe(), 2);
        EXPECT_EQ(griglia.Riga(1)[1].testo, "000101");
        EXPECT_EQ(Copie(), QStringList());
    }
    QFile::remove(cartella.file("Info_ZUB/C000101.mginf"));

    // Names that match without regard to case are read; the rest use no row and make no copy.
    Stato("c000103.MGINF", "-L1\r\n");
    Stato("C0000ab.mginf", "-L0\r\n");
    Stato("C12.mginf", "-L1\r\n");
    Stato("C..%x-.mginf", "-L1\r\n");
    Stato("C../../x.mginf", "-L1\r\n");
    Stato(".mginf", "-L1\r\n");
    Stato("C000101 .mginf", "-L1\r\n");  // 000101's own file is not there
    QDir().mkpath(cartella.file("Info_ZUB/C000101.mginf"));
    Aggiorna();
    EXPECT_EQ(Righe(), QStringList({"Verdi/0000ab 2:m31:V", "Bianchi/000103 2:m32:R"}));
    EXPECT_EQ(Copie(), QStringList());
}

TEST_F(Sinottico, AFrontRequestIsWrittenOnlyWhenAbsent) {
    EXPECT_FALSE(RichiediPrimoPiano(cartella.path(), "000101"));  // no Info_ZUB folder
    EXPECT_FALSE(QFile::exists(cartella.file("Info_ZUB/C000101.mg0")));
    QDir().mkpath(cartella.file("Info_ZUB"));
    EXPECT_TRUE(RichiediPrimoPiano(cartella.path(), "000101"));
    EXPECT_EQ(cartella.read("Info_ZUB/C000101.mg0"), "0\r\n");
    cartella.write("Info_ZUB/C000101.mg0", "waiting");
    EXPECT_FALSE(RichiediPrimoPiano(cartella.path(), "000101"));
    EXPECT_EQ(cartella.read("Info_ZUB/C000101.mg0"), "waiting");
    for (const char* no : {"", "00010", "../x00", "0001011", " 00010"})
        EXPECT_FALSE(RichiediPrimoPiano(cartella.path(), QString::fromLatin1(no))) << no;
    EXPECT_EQ(QDir(cartella.file("Info_ZUB")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"C000101.mg0"}));
}

// zub's own check of the control files takes our request for its account only.
TEST_F(Sinottico, ZubsOwnCheckTakesTheRequest) {
    QDir().mkpath(cartella.file("Info_ZUB"));
    ASSERT_TRUE(RichiediPrimoPiano(cartella.path(), "000103"));
    EXPECT_FALSE(Controllo_Finestra_Manager("000101", kFinestraMinimizzata).applica);
    const RichiestaManager r = Controllo_Finestra_Manager("000103", kFinestraMinimizzata);
    EXPECT_TRUE(r.applica && r.primoPiano);
    EXPECT_EQ(r.stato, kFinestraNormale);
    EXPECT_FALSE(QFile::exists(cartella.file("Info_ZUB/C000103.mg0")));
}

}  // namespace
