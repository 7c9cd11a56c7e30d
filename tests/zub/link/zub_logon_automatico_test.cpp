// The real zub program with automatic logon against the panel_peer program:
// the first information request leaves about 2 s into the start-up and the
// login follows it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "support/peer_programma.h"
#include "support/temp_program_folder.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/cliente_nuovo.h"

namespace {}  // namespace

TEST(ZubLogonAutomatico, TheRealProgramConnectsAbout2sIntoItsStartAndLogsIn) {
    TempProgramFolder dir;
    QDir().mkpath(dir.file("Lingua"));
    QFile::copy(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/it_zub.txt"), dir.file("Lingua/it_zub.txt"));
    PeerProgramma peer;
    ASSERT_TRUE(peer.Avvia());

    const SitoCliente s = SitoLogonAutomatico(peer.porta());
    ASSERT_TRUE(CreaCartellaCliente(QStringLiteral("123456")).ok);
    ASSERT_TRUE(ScriviFileCliente(FileCliente(QStringLiteral("123456")), s).ok);

    QProcess zub;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUB_HOME", dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZUB_TEST_ANSWERS", "");
    zub.setProcessEnvironment(env);
    QElapsedTimer avvio;
    avvio.start();
    zub.start(QStringLiteral(ZUB_PROGRAM_DIR "/zub"), {"-f123456", "-a111111"});
    ASSERT_TRUE(zub.waitForStarted(5000));

    const QByteArray info = peer.Comando("wait 61 20000", 21000);
    const qint64 primaInfo = avvio.elapsed();
    ASSERT_TRUE(info.startsWith("ok")) << info.toStdString();
    EXPECT_GE(primaInfo, 2000);
    EXPECT_LE(primaInfo, 12000);
    const QByteArray login = peer.Comando("wait 51 20000", 21000);
    ASSERT_TRUE(login.startsWith("ok")) << login.toStdString();
    EXPECT_LE(avvio.elapsed() - primaInfo, 5000);
    // The session goes on into the poll cycle.
    EXPECT_TRUE(peer.Comando("wait 2E 20000", 21000).startsWith("ok"));
    EXPECT_TRUE(peer.Comando("state", 2000).contains("loggedIn=1"));

    zub.kill();
    zub.waitForFinished(5000);
}
