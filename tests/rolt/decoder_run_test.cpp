#include "rolt/decoder_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "qstring_print.h"
#include "rolt/testo_evento.h"
#include "rolt_dump.h"
#include "support/disco_pieno.h"
#include "support/temp_program_folder.h"

namespace {

const QString kDump = QStringLiteral("CLIENTE/C123456/Report/tmp_mem.bin");
const QDateTime kApertura(QDate(2024, 3, 5), QTime(14, 7, 9));
const QString kReport = QStringLiteral("CLIENTE/C123456/Report/MEM24-03-05_14-07-09.txt");

StatoRolt Normale() {
    StatoRolt s;
    s.NumCliente = QStringLiteral("123456");
    return s;
}

// Every report file of the folder, temporaries included.
QStringList FileReport(const TempProgramFolder& dir) {
    return QDir(dir.file("CLIENTE/C123456/Report"))
        .entryList({"MEM*", ".MEM*"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

std::optional<ErroreFile> Esegui(const TempProgramFolder& dir, const StatoRolt& stato = Normale()) {
    TestiLingua testi(kMessaggiRolt);
    return Form1_Load(stato, dir.path(), testi, [] { return kApertura; });
}

TEST(DecoderRun, PathsOfBothModes) {
    StatoRolt s = Normale();
    s.CodiceLingua = QStringLiteral("en");
    EXPECT_EQ(PercorsoLinguaRolt(s, "/p"), QStringLiteral("/p/Lingua/en_mem.txt"));
    EXPECT_EQ(PercorsoDump(s, "/p"), QStringLiteral("/p/CLIENTE/C123456/Report/tmp_mem.bin"));
    EXPECT_EQ(PercorsoReport(s, "/p", kApertura),
              QStringLiteral("/p/CLIENTE/C123456/Report/MEM24-03-05_14-07-09.txt"));
    s.DebugAttivo = true;
    EXPECT_EQ(PercorsoLinguaRolt(s, "/p"), QStringLiteral("/p/en_mem.txt"));
    EXPECT_EQ(PercorsoDump(s, "/p"), QStringLiteral("/p/tmp_mem.bin"));
    EXPECT_EQ(PercorsoReport(s, "/p", kApertura), QStringLiteral("/p/MEM24-03-05_14-07-09.txt"));
}

TEST(DecoderRun, ASecondRunInTheSameSecondAppends) {
    TempProgramFolder dir;
    dir.write("Lingua/it_mem.txt", "1  Reset\r\n");
    const QByteArray dump =
        IntestazioneDump() + RecordDump({14, 7, 5, 3, 24, 1}) + RecordDump({14, 8, 5, 3, 24, 1});
    dir.write(kDump, dump);
    EXPECT_FALSE(Esegui(dir));
    dir.write(kDump, dump);
    EXPECT_FALSE(Esegui(dir));
    EXPECT_EQ(dir.read(kReport), QByteArray(" 1 -   05/03/24 - 14:07 - Reset\r\n"
                                            " 2 -   05/03/24 - 14:08 - Reset\r\n"
                                            " 1 -   05/03/24 - 14:07 - Reset\r\n"
                                            " 2 -   05/03/24 - 14:08 - Reset\r\n"));
}

TEST(DecoderRun, AReportHeldByAnotherRunEndsTheRun) {
    TempProgramFolder dir;
    dir.write("Lingua/it_mem.txt", "1  Reset\r\n");
    const QByteArray dump = IntestazioneDump() + RecordDump({14, 7, 5, 3, 24, 1});
    dir.write(kDump, dump);
    dir.write(kReport, "prima\r\n");
    const int fd = ::open(QFile::encodeName(dir.file(kReport)).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    const auto errore = Esegui(dir);
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->numero, EWOULDBLOCK);
    EXPECT_EQ(errore->percorso, dir.file(kReport));
    EXPECT_FALSE(errore->descrizione.isEmpty());
    ::close(fd);

    EXPECT_EQ(dir.read(kReport), QByteArray("prima\r\n"));
    EXPECT_EQ(dir.read(kDump), dump);
    EXPECT_EQ(FileReport(dir), QStringList{"MEM24-03-05_14-07-09.txt"});
}

TEST(DecoderRun, NumbersGoOnPastSixteenBits) {
    TempProgramFolder dir;
    dir.write("Lingua/it_mem.txt", "1  R\r\n");
    QByteArray dump = IntestazioneDump();
    const QByteArray rec = RecordDump({14, 7, 5, 3, 24, 1});
    for (int i = 0; i < 32770; ++i) dump += rec;
    dir.write(kDump, dump);
    EXPECT_FALSE(Esegui(dir));
    const QByteArray report = dir.read(kReport);
    EXPECT_TRUE(
        report.contains("\r\n 32767 -   05/03/24 - 14:07 - R\r\n 32768 -   05/03/24 - 14:07 - R\r\n"));
    EXPECT_TRUE(report.endsWith("\r\n 32770 -   05/03/24 - 14:07 - R\r\n"));
}

TEST(DecoderRun, ADumpThatCannotBeReadEndsTheRun) {
    TempProgramFolder dir;
    dir.write("Lingua/it_mem.txt", "1  R\r\n");
    QDir().mkpath(dir.file(kDump));  // a folder where the dump should be
    const auto errore = Esegui(dir);
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->numero, EISDIR);
    EXPECT_EQ(errore->percorso, dir.file(kDump));
    // The dump step fails before the report exists: no empty report for the viewer to open.
    EXPECT_TRUE(QDir(dir.file("CLIENTE/C123456/Report")).entryList({"MEM*"}).isEmpty());
}

// The largest dump zub writes: 1,110 records.
QByteArray DumpGrande() {
    QByteArray dump = IntestazioneDump();
    for (int i = 0; i < 1110; ++i) dump += RecordDump({14, 7, 5, 3, 24, 1});
    return dump;
}

std::string Descrivi(const std::optional<ErroreFile>& errore) {
    if (!errore) return "ok";
    return std::to_string(errore->numero) + ' ' + errore->descrizione.toStdString() + ' ' +
           errore->percorso.toStdString();
}

// A report that does not fit: the system's reason, no report or temporary
// left, an earlier report of the same second whole, the dump there to read again.
class ReportSuDiscoPieno : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        dir_.write("Lingua/it_mem.txt", "1  Reset dalla centrale, linea lunga per riempire il disco\r\n");
        ASSERT_TRUE(QDir().mkpath(dir_.file("CLIENTE/C123456/Report")));
    }
    std::string Passo() {
        dir_.write(kReport, "prima\r\n");
        dir_.write(kDump, DumpGrande());
        return Descrivi(Esegui(dir_)) + '|' + FileReport(dir_).join(u' ').toStdString() + '|' +
               dir_.read(kReport).toStdString() + '|' +
               (dir_.read(kDump) == DumpGrande() ? "dump" : "no dump");
    }
    TempProgramFolder dir_;
};

TEST_P(ReportSuDiscoPieno, LeavesNoReportCutShort) {
    std::string esito;
    std::string perche;
    if (GetParam()) {
        const auto suDisco =
            SuDiscoPiccolo(dir_.file("CLIENTE/C123456/Report"), 48 * 1024, [this] { return Passo(); });
        if (!suDisco) GTEST_SKIP() << "no small tmpfs here";
        esito = *suDisco;
        perche = std::to_string(ENOSPC) + " No space left on device ";
    } else {
        esito = ConFileLimitati(32 * 1024, [this] { return Passo(); });
        perche = std::to_string(EFBIG) + " File too large ";
    }
    EXPECT_EQ(esito, perche + dir_.file(kReport).toStdString() + "|MEM24-03-05_14-07-09.txt|prima\r\n|dump");
}

INSTANTIATE_TEST_SUITE_P(Limiti, ReportSuDiscoPieno, ::testing::Values(false, true), [](const auto& caso) {
    return std::string(caso.param ? "SmallTmpfs" : "FileLimit");
});

TEST(DecoderRun, OnlyARegularDumpIsRead) {
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> prepara;
        int errore;
    };
    const QByteArray dump = IntestazioneDump() + RecordDump({14, 7, 5, 3, 24, 1});
    const Caso casi[] = {
        // A pipe would keep the run waiting for a writer.
        {"named pipe",
         [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0644), 0); }, EINVAL},
        // A device never ends: the report would grow until the disk is full.
        {"link to a device", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); }, ELOOP},
        {"link to a dump",
         [&dump](const QString& p) {
             QFile f(p + ".vero");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(dump);
             f.close();
             ASSERT_TRUE(QFile::link(p + ".vero", p));
         },
         ELOOP},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TempProgramFolder dir;
        dir.write("Lingua/it_mem.txt", "1  R\r\n");
        ASSERT_TRUE(QDir().mkpath(dir.file("CLIENTE/C123456/Report")));
        c.prepara(dir.file(kDump));
        const auto errore = Esegui(dir);
        ASSERT_TRUE(errore);
        EXPECT_EQ(errore->numero, c.errore);
        EXPECT_EQ(errore->percorso, dir.file(kDump));
        EXPECT_TRUE(FileReport(dir).isEmpty()) << FileReport(dir).join(u' ').toStdString();
        EXPECT_TRUE(QFileInfo(dir.file(kDump)).isSymLink() || QFileInfo::exists(dir.file(kDump)));
    }
}

TEST(DecoderRun, ALanguageFileThatIsAPipeEndsTheRun) {
    TempProgramFolder dir;
    ASSERT_TRUE(QDir().mkpath(dir.file("Lingua")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("Lingua/it_mem.txt")).constData(), 0644), 0);
    const auto errore = Esegui(dir);
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->numero, EINVAL);
}

TEST(DecoderRun, ATemporaryHeldByARunStillWritingEndsTheRun) {
    TempProgramFolder dir;
    dir.write("Lingua/it_mem.txt", "1  Reset\r\n");
    const QByteArray dump = IntestazioneDump() + RecordDump({14, 7, 5, 3, 24, 1});
    dir.write(kDump, dump);
    const QString temporaneo = PercorsoReportTemporaneo(dir.file(kReport));
    EXPECT_EQ(temporaneo, dir.file("CLIENTE/C123456/Report/.MEM24-03-05_14-07-09.txt.tmp"));
    dir.write("CLIENTE/C123456/Report/.MEM24-03-05_14-07-09.txt.tmp", " 1 - a meta");
    const int fd = ::open(QFile::encodeName(temporaneo).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    const auto errore = Esegui(dir);
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->numero, EWOULDBLOCK);
    EXPECT_EQ(errore->percorso, temporaneo);
    ::close(fd);
    // The other run's file is its own: left as it was.
    EXPECT_EQ(dir.read("CLIENTE/C123456/Report/.MEM24-03-05_14-07-09.txt.tmp"), QByteArray(" 1 - a meta"));
    EXPECT_EQ(dir.read(kDump), dump);

    // Once no run holds it, the temporary of a run that was killed is taken over.
    EXPECT_FALSE(Esegui(dir));
    EXPECT_EQ(FileReport(dir), QStringList{"MEM24-03-05_14-07-09.txt"});
    EXPECT_EQ(dir.read(kReport), QByteArray(" 1 -   05/03/24 - 14:07 - Reset\r\n"));
}

}  // namespace
