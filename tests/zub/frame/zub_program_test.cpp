#include <gtest/gtest.h>

#include <QProcess>

#include "support/temp_program_folder.h"

namespace {

QByteArray RunZub(const QStringList& args, const QString& home) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUB_HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZUB_PROGRAM_DIR "/zub"), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return p.readAllStandardError();
}

TEST(ZubProgram, TracesOnlyWithTheDebugSwitch) {
    TempProgramFolder dir;
    dir.write("Lingua/it_zub.txt", "1  ON LINE\r\n");
    const QByteArray conTraccia = RunZub({"-xdbg"}, dir.path());
    EXPECT_TRUE(conTraccia.contains("\n >> ParametriRigaComando : ") ||
                conTraccia.startsWith(" >> ParametriRigaComando : "))
        << conTraccia.toStdString();
    EXPECT_TRUE(conTraccia.contains(" >> Carica_Lingua : "));
    // Qt may write its own warnings to standard error; trace lines end in CR LF.
    for (const QByteArray& riga : conTraccia.split('\n'))
        if (riga.startsWith(" >> ")) {
            EXPECT_TRUE(riga.endsWith('\r')) << riga.toStdString();
        }

    const QByteArray senza = RunZub({}, dir.path());
    EXPECT_FALSE(senza.contains(" >> ")) << senza.toStdString();
}

}  // namespace
