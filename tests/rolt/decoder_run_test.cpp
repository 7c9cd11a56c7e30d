#include "rolt/decoder_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "qstring_print.h"
#include "rolt/testo_evento.h"
#include "rolt_dump.h"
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

}  // namespace
