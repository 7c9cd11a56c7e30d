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

void PreparaCartella(const TempProgramFolder& cartella) {
    QFile lingua(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/en_mng_zub.txt"));
    ASSERT_TRUE(lingua.open(QIODevice::ReadOnly));
    cartella.write("Lingua/en_mng_zub.txt", lingua.readAll());
    ASSERT_TRUE(CreaArchivioVuoto(cartella.file(QString::fromLatin1(kFileArchivio)), nullptr));
}

void Avvia(QProcess& copia, const TempProgramFolder& cartella) {
    copia.setProcessEnvironment(Ambiente(cartella));
    copia.start(QStringLiteral(ZUB_PROGRAM_DIR "/mng_zub"), {"-len"});
}

// The trace of a copy until its start-up is done or it ended; the deadline only ends a hung run.
QByteArray TracciaAvvio(QProcess& copia) {
    QByteArray traccia;
    const QDeadlineTimer scadenza(120000);
    while (!traccia.contains("[frmARCHIVIO_Load] - STOP") && !scadenza.hasExpired() &&
           copia.state() == QProcess::Running) {
        copia.waitForReadyRead(1000);
        traccia += copia.readAllStandardError();
    }
    return traccia;
}

const char kGiaInCorso[] = "The customer manager is already running on this workstation.";

TEST(MngZubProgramma, SecondCopyShowsItsMessageAndEndsWhileTheFirstRunsOn) {
    TempProgramFolder cartella;
    PreparaCartella(cartella);

    QProcess primo;
    Avvia(primo, cartella);
    ASSERT_TRUE(primo.waitForStarted());
    const QByteArray traccia = TracciaAvvio(primo);
    ASSERT_TRUE(traccia.contains("[frmARCHIVIO_Load] - START\r\n")) << traccia.toStdString();
    ASSERT_TRUE(traccia.contains("[frmARCHIVIO_Load] - STOP\r\n")) << traccia.toStdString();

    cartella.write("MG_ZUB.ini", "45\r\n");
    cartella.write("MG_ZUB_R.txt", "C000001\r\n");
    const QByteArray archivio = cartella.read(kFileArchivio);
    QProcess secondo;
    Avvia(secondo, cartella);
    ASSERT_TRUE(secondo.waitForFinished(120000));
    EXPECT_EQ(secondo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(secondo.exitCode(), 0);
    const QString messaggi = DaCp1252(cartella.read("messaggi.txt"));
    EXPECT_TRUE(messaggi.contains(kGiaInCorso)) << messaggi.toStdString();
    EXPECT_EQ(cartella.read("MG_ZUB_R.txt"), QByteArray("C000001\r\n"));
    EXPECT_EQ(cartella.read(kFileArchivio), archivio);
    EXPECT_EQ(primo.state(), QProcess::Running);
    primo.kill();
    primo.waitForFinished();
}

TEST(MngZubProgramma, OfTwoStartedTogetherExactlyOneRuns) {
    TempProgramFolder cartella;
    PreparaCartella(cartella);
    QProcess copie[2];
    Avvia(copie[0], cartella);
    Avvia(copie[1], cartella);
    ASSERT_TRUE(copie[0].waitForStarted() && copie[1].waitForStarted());
    // The one that lost the lock ends by itself; the deadline only ends a hung run.
    const QDeadlineTimer scadenza(120000);
    while (copie[0].state() == QProcess::Running && copie[1].state() == QProcess::Running &&
           !scadenza.hasExpired()) {
        if (!copie[0].waitForFinished(100)) copie[1].waitForFinished(100);
    }
    const int finita = copie[0].state() == QProcess::Running ? 1 : 0;
    QProcess& vincente = copie[1 - finita];
    ASSERT_EQ(copie[finita].state(), QProcess::NotRunning);
    EXPECT_EQ(copie[finita].exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copie[finita].exitCode(), 0);
    const QByteArray traccia = TracciaAvvio(vincente);
    EXPECT_TRUE(traccia.contains("[frmARCHIVIO_Load] - STOP\r\n")) << traccia.toStdString();
    EXPECT_EQ(vincente.state(), QProcess::Running);
    const QString messaggi = DaCp1252(cartella.read("messaggi.txt"));
    EXPECT_EQ(messaggi.count(kGiaInCorso), 1) << messaggi.toStdString();
    vincente.kill();
    vincente.waitForFinished();
}

}  // namespace
