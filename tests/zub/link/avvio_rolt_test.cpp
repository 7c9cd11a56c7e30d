#include "zub/link/avvio_rolt.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "support/temp_program_folder.h"

namespace {

// Puts the stand-in under the name rolt in the program folder.
bool InstallaRolt(const TempProgramFolder& dir) {
    return QFile::copy(QStringLiteral(ROLT_STAND_IN), dir.file("rolt")) &&
           QFile::setPermissions(dir.file("rolt"),
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QByteArray ArgomentiRicevuti(const TempProgramFolder& dir, int ms) {
    QDeadlineTimer deadline(ms);
    while (!QFileInfo::exists(dir.file("rolt_args.txt")) && !deadline.hasExpired()) QThread::msleep(10);
    return dir.read("rolt_args.txt");
}

}  // namespace

TEST(AvviaRolt, StartsRoltFromTheProgramFolderWithAccountAndLanguage) {
    TempProgramFolder dir;
    ASSERT_TRUE(InstallaRolt(dir));
    EXPECT_EQ(PercorsoRolt(), dir.file("rolt"));

    const EsitoOperazione e = AvviaRolt("123456", "en");
    ASSERT_TRUE(e.ok) << e.errore.toStdString();
    EXPECT_EQ(ArgomentiRicevuti(dir, 10000), QByteArray("-a123456\n-len\n"));
}

TEST(AvviaRolt, FailuresComeBackWithTheirText) {
    TempProgramFolder dir;

    // No rolt in the program folder.
    EsitoOperazione e = AvviaRolt("123456", "it");
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.errore.isEmpty());

    // A rolt that cannot be run.
    dir.write("rolt", "not a program");
    e = AvviaRolt("123456", "it");
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.errore.isEmpty());

    // Values that could carry another switch or a path are refused before anything starts.
    ASSERT_TRUE(QFile::remove(dir.file("rolt")));
    ASSERT_TRUE(InstallaRolt(dir));
    struct Case {
        const char* cliente;
        const char* lingua;
    };
    for (const Case c :
         {Case{"123456", "it -xdbg"}, Case{"123456", "../it"}, Case{"12 456", "it"}, Case{"-xdbg1", "it"}}) {
        SCOPED_TRACE(std::string(c.cliente) + " / " + c.lingua);
        e = AvviaRolt(c.cliente, c.lingua);
        EXPECT_FALSE(e.ok);
        EXPECT_FALSE(e.errore.isEmpty());
    }
    QThread::msleep(100);
    EXPECT_FALSE(QFileInfo::exists(dir.file("rolt_args.txt")));
}
