#include <gtest/gtest.h>

#include <QProcess>

#include "support/temp_program_folder.h"

namespace {

QByteArray RunZub(const QStringList& args, const QString& home) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUB_HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZUB_TEST_ANSWERS", "");  // every box takes its default answer
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZUB_PROGRAM_DIR "/zub"), args);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "zub did not end";
    }
    return p.readAllStandardError();
}

TEST(ZubProgram, TracesOnlyWithTheDebugSwitch) {
    TempProgramFolder dir;
    dir.write("Lingua/it_zub.txt", "1  ON LINE\r\n");
    // Under the manager a customer that cannot be opened ends the program.
    const QStringList cliente = {"-h11", "-f000001", "-a123456"};
    const QByteArray conTraccia = RunZub(cliente + QStringList{"-xdbg"}, dir.path());
    EXPECT_TRUE(conTraccia.contains("\n >> ParametriRigaComando : ") ||
                conTraccia.startsWith(" >> ParametriRigaComando : "))
        << conTraccia.toStdString();
    EXPECT_TRUE(conTraccia.contains(" >> Carica_Lingua : "));
    // Qt may write its own warnings to standard error; trace lines end in CR LF.
    for (const QByteArray& riga : conTraccia.split('\n'))
        if (riga.startsWith(" >> ")) {
            EXPECT_TRUE(riga.endsWith('\r')) << riga.toStdString();
        }

    const QByteArray senza = RunZub(cliente, dir.path());
    EXPECT_FALSE(senza.contains(" >> ")) << senza.toStdString();
}

}  // namespace
