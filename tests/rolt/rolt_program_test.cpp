#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "rolt_dump.h"
#include "support/temp_program_folder.h"

namespace {

struct Esito {
    int codice = -1;
    QByteArray errori;  // standard error: the trace, and the error box's text
};

QProcessEnvironment Ambiente(const QString& cartella) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUB_HOME", cartella);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZUB_MESSAGE_BOX_STDERR", "1");
    return env;
}

Esito EseguiRolt(const QStringList& argomenti, const QString& cartella,
                 const QProcessEnvironment& env = QProcessEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env.isEmpty() ? Ambiente(cartella) : env);
    p.start(QStringLiteral(ZUB_PROGRAM_DIR "/rolt"), argomenti);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError()};
}

const QString kReport = QStringLiteral("CLIENTE/C123456/Report");
const QString kDump = QStringLiteral("CLIENTE/C123456/Report/tmp_mem.bin");

QStringList ReportIn(const TempProgramFolder& dir, const QString& sotto) {
    return QDir(dir.file(sotto)).entryList({QStringLiteral("MEM*.txt")}, QDir::Files, QDir::Name);
}

// A language file with lines that store nothing around the ones that do.
const QByteArray kLingua =
    "1  Reset dalla centrale\r\n"
    "0  chiave zero\r\n"
    "999  oltre la tabella\r\n"
    "101  Rel\xE8 %aux attivato\r\n"
    "191  Sconosciuto:\r\n";

TEST(RoltProgram, SevenByteDumpGivesAnEmptyReportAndGoes) {
    TempProgramFolder dir;
    dir.write("Lingua/it_mem.txt", kLingua);
    dir.write(kDump, IntestazioneDump());
    const Esito e = EseguiRolt({"-a123456", "-lit"}, dir.path());
    EXPECT_EQ(e.codice, 0) << e.errori.toStdString();

    const QStringList report = ReportIn(dir, kReport);
    ASSERT_EQ(report.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^MEM\\d\\d-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.txt$"))
                    .match(report[0])
                    .hasMatch())
        << report[0].toStdString();
    EXPECT_EQ(dir.read(kReport + u'/' + report[0]), QByteArray());
    EXPECT_FALSE(QFile::exists(dir.file(kDump)));

    // The trace names the file opened and every message stored, nothing else.
    const QByteArray traccia = "Caricamento stringhe file : " + dir.file("Lingua/it_mem.txt").toLocal8Bit() +
                               "\r\n"
                               " 1 Reset dalla centrale\r\n"
                               " 101 Rel\xE8 %aux attivato\r\n"
                               " 191 Sconosciuto:\r\n";
    EXPECT_EQ(e.errori, traccia);
}

TEST(RoltProgram, ThreeRecordsAndAShortTail) {
    TempProgramFolder dir;
    dir.write("Lingua/it_mem.txt", kLingua);
    dir.write(kDump, IntestazioneDump() + RecordDump({14, 7, 5, 3, 24, 1, 0, 0, 0, 0}) +
                         RecordDump({23, 59, 31, 12, 99, 16, 1, 0, 0, 2, 9, 9, 9, 9, 9, 9, 9, 9}) +
                         RecordDump({0, 0, 1, 1, 0, 200, 1, 2, 3, 4}) + QByteArray(10, '\x01'));
    const QDateTime prima = QDateTime::currentDateTime().addSecs(-1);
    const Esito e = EseguiRolt({"-a123456", "-lit"}, dir.path());
    const QDateTime dopo = QDateTime::currentDateTime().addSecs(1);
    EXPECT_EQ(e.codice, 0) << e.errori.toStdString();

    const QStringList report = ReportIn(dir, kReport);
    ASSERT_EQ(report.size(), 1);
    const QDateTime nome = QDateTime::fromString(report[0], QStringLiteral("'MEM'yy-MM-dd_HH-mm-ss'.txt'"));
    ASSERT_TRUE(nome.isValid()) << report[0].toStdString();
    // Two-digit years read back as 19yy.
    const QDateTime nomeAnno = nome.addYears(100 * ((prima.date().year() - nome.date().year() + 50) / 100));
    EXPECT_GE(nomeAnno, prima.addSecs(-1));
    EXPECT_LE(nomeAnno, dopo);

    EXPECT_EQ(dir.read(kReport + u'/' + report[0]),
              QByteArray(" 1 -   05/03/24 - 14:07 - Reset dalla centrale\r\n"
                         " 2 -   31/12/99 - 23:59 - Rel\xE8 3 attivato\r\n"
                         " 3 -   01/01/00 - 00:00 - Sconosciuto: 200 1 2 3 4\r\n"));
    EXPECT_FALSE(QFile::exists(dir.file(kDump)));
}

TEST(RoltProgram, MissingDumpShowsTheErrorAndWritesNothing) {
    TempProgramFolder dir;
    dir.write("Lingua/it_mem.txt", kLingua);
    QDir().mkpath(dir.file(kReport));
    const Esito e = EseguiRolt({"-a123456", "-lit"}, dir.path());
    EXPECT_NE(e.codice, 0);
    EXPECT_TRUE(e.errori.contains("Errore 2 : No such file or directory\n" + dir.file(kDump).toLocal8Bit()))
        << e.errori.toStdString();
    EXPECT_TRUE(ReportIn(dir, kReport).isEmpty());
}

TEST(RoltProgram, MissingLanguageFileEndsBeforeTheDump) {
    TempProgramFolder dir;
    const QByteArray dump = IntestazioneDump() + RecordDump({14, 7, 5, 3, 24, 1, 0, 0});
    dir.write(kDump, dump);
    dir.write("Lingua/it_mem.txt", kLingua);
    for (const QStringList& argomenti :
         {QStringList{"-a123456", "-len"},
          // the language keeps its leading blank
          QStringList{"-a123456", "-l", "it"}, QStringList{"-a123456", "-l../Lingua/it"}}) {
        const Esito e = EseguiRolt(argomenti, dir.path());
        EXPECT_NE(e.codice, 0);
        EXPECT_TRUE(e.errori.startsWith("Errore ")) << e.errori.toStdString();
        EXPECT_FALSE(e.errori.contains("Caricamento")) << e.errori.toStdString();
        EXPECT_TRUE(ReportIn(dir, kReport).isEmpty());
        EXPECT_EQ(dir.read(kDump), dump);
    }
    EXPECT_TRUE(EseguiRolt({"-a123456", "-len"}, dir.path()).errori.startsWith("Errore 2 : "));
}

TEST(RoltProgram, AnAccountThatIsNoCustomerNumberTouchesNoFile) {
    TempProgramFolder dir;
    const QByteArray dump = IntestazioneDump() + RecordDump({14, 7, 5, 3, 24, 1, 0, 0});
    dir.write(kDump, dump);
    dir.write("Lingua/it_mem.txt", kLingua);
    // The second one names the real dump through the path.
    for (const QStringList& argomenti :
         {QStringList{"-lit"}, QStringList{"-a123456/../C123456", "-lit"}, QStringList{"-a 123456"}}) {
        const Esito e = EseguiRolt(argomenti, dir.path());
        EXPECT_NE(e.codice, 0);
        EXPECT_TRUE(e.errori.contains("\nErrore ") || e.errori.startsWith("Errore "))
            << e.errori.toStdString();
        EXPECT_TRUE(ReportIn(dir, kReport).isEmpty());
        EXPECT_EQ(dir.read(kDump), dump);
    }
}

TEST(RoltProgram, DebugModeWorksInTheProgramFolderAndKeepsTheDump) {
    TempProgramFolder dir;
    const QByteArray dump = IntestazioneDump() + RecordDump({14, 7, 5, 3, 24, 1, 0, 0});
    dir.write("tmp_mem.bin", dump);
    dir.write("it_mem.txt", "1  Reset in debug\r\n");
    const Esito e = EseguiRolt({"-x", "dbg"}, dir.path());
    EXPECT_EQ(e.codice, 0) << e.errori.toStdString();
    EXPECT_TRUE(
        e.errori.startsWith("Caricamento stringhe file : " + dir.file("it_mem.txt").toLocal8Bit() + "\r\n"))
        << e.errori.toStdString();

    const QStringList report = ReportIn(dir, QStringLiteral("."));
    ASSERT_EQ(report.size(), 1);
    EXPECT_EQ(dir.read(report[0]), QByteArray(" 1 -   05/03/24 - 14:07 - Reset in debug\r\n"));
    EXPECT_EQ(dir.read("tmp_mem.bin"), dump);
}

TEST(RoltProgram, WithoutADisplayTheErrorGoesToStandardError) {
    TempProgramFolder dir;
    dir.write("Lingua/it_mem.txt", kLingua);
    const QByteArray atteso = "Errore 2 : No such file or directory\n" + dir.file(kDump).toLocal8Bit() + "\n";
    struct Caso {
        const char* nome;
        const char* display;  // nullptr: none at all
    };
    // The second display names no server: the box program cannot start its window.
    for (const Caso& c : {Caso{"no display", nullptr}, Caso{"display without a server", ":4917"}}) {
        SCOPED_TRACE(c.nome);
        QProcessEnvironment env = Ambiente(dir.path());
        for (const char* v : {"ZUB_MESSAGE_BOX_STDERR", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(v);
        if (c.display) env.insert("DISPLAY", c.display);
        const Esito e = EseguiRolt({"-a123456", "-lit"}, dir.path(), env);
        EXPECT_EQ(e.codice, 1);
        EXPECT_TRUE(e.errori.endsWith(atteso)) << e.errori.toStdString();
        EXPECT_TRUE(ReportIn(dir, kReport).isEmpty());
    }
}

TEST(RoltProgram, ARunThatSucceedsLoadsNoWidgets) {
    TempProgramFolder dir;
    dir.write("Lingua/it_mem.txt", kLingua);
    dir.write(kDump, IntestazioneDump() + RecordDump({14, 7, 5, 3, 24, 1}));
    // The dynamic loader names every library it loads.
    QProcessEnvironment env = Ambiente(dir.path());
    env.insert("LD_DEBUG", "libs");
    env.insert("LD_DEBUG_OUTPUT", dir.file("caricate"));
    const Esito e = EseguiRolt({"-a123456", "-lit"}, dir.path(), env);
    EXPECT_EQ(e.codice, 0) << e.errori.toStdString();
    QByteArray caricate;
    for (const QString& nome : QDir(dir.path()).entryList({"caricate*"}, QDir::Files))
        caricate += dir.read(nome);
    EXPECT_TRUE(caricate.contains("libQt6Core")) << caricate.left(2000).toStdString();
    EXPECT_FALSE(caricate.contains("libQt6Widgets"));
    EXPECT_FALSE(caricate.contains("libQt6Gui"));
}

}  // namespace
