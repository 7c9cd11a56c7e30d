#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

#include "common/cp1252.h"
#include "mng_zub/crea_archivio.h"
#include "mng_zub/schema_archivio.h"
#include "support/temp_program_folder.h"

namespace {

QProcessEnvironment Ambiente(const TempProgramFolder& cartella) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUB_HOME", cartella.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZUB_TEST_ANSWERS", "");
    env.insert("ZUB_TEST_MSGLOG", cartella.file("messaggi.txt"));
    return env;
}

TEST(MngZubProgramma, SecondCopyShowsItsMessageAndEndsWhileTheFirstRunsOn) {
    TempProgramFolder cartella;
    QFile lingua(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/en_mng_zub.txt"));
    ASSERT_TRUE(lingua.open(QIODevice::ReadOnly));
    cartella.write("Lingua/en_mng_zub.txt", lingua.readAll());
    ASSERT_TRUE(CreaArchivioVuoto(cartella.file(QString::fromLatin1(kFileArchivio)), nullptr));

    QProcess primo;
    primo.setProcessEnvironment(Ambiente(cartella));
    primo.start(QStringLiteral(ZUB_PROGRAM_DIR "/mng_zub"), {"-len"});
    ASSERT_TRUE(primo.waitForStarted());
    QByteArray traccia;
    // The deadline only ends a hung run.
    const QDeadlineTimer scadenza(120000);
    while (!traccia.contains("[frmARCHIVIO_Load] - STOP") && !scadenza.hasExpired() &&
           primo.state() == QProcess::Running) {
        primo.waitForReadyRead(1000);
        traccia += primo.readAllStandardError();
    }
    ASSERT_TRUE(traccia.contains("[frmARCHIVIO_Load] - START\r\n")) << traccia.toStdString();
    ASSERT_TRUE(traccia.contains("[frmARCHIVIO_Load] - STOP\r\n")) << traccia.toStdString();

    cartella.write("MG_ZUB.ini", "45\r\n");
    cartella.write("MG_ZUB_R.txt", "C000001\r\n");
    const QByteArray archivio = cartella.read(kFileArchivio);
    QProcess secondo;
    secondo.setProcessEnvironment(Ambiente(cartella));
    secondo.start(QStringLiteral(ZUB_PROGRAM_DIR "/mng_zub"), {"-len"});
    ASSERT_TRUE(secondo.waitForFinished(120000));
    EXPECT_EQ(secondo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(secondo.exitCode(), 0);
    const QString messaggi = DaCp1252(cartella.read("messaggi.txt"));
    EXPECT_TRUE(messaggi.contains("The customer manager is already running on this workstation."))
        << messaggi.toStdString();
    EXPECT_EQ(cartella.read("MG_ZUB_R.txt"), QByteArray("C000001\r\n"));
    EXPECT_EQ(cartella.read(kFileArchivio), archivio);
    EXPECT_EQ(primo.state(), QProcess::Running);
    primo.kill();
    primo.waitForFinished();
}

}  // namespace
