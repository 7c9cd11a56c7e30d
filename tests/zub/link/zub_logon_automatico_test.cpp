// The real zub program with automatic logon against the panel_peer program:
// the first information request leaves about 2 s into the start-up and the
// login follows it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "support/temp_program_folder.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/cliente_nuovo.h"

namespace {

// The panel_peer program, driven line by line on its standard input and output.
class PeerProgramma {
public:
    bool Avvia() {
        peer_.start(QStringLiteral(PANEL_PEER_PROGRAM), {"--family", "x", "--tcp"});
        porta_ = Riga(10000).toInt();
        return porta_ > 0;
    }
    ~PeerProgramma() {
        if (peer_.state() == QProcess::NotRunning) return;
        peer_.closeWriteChannel();
        if (!peer_.waitForFinished(3000)) {
            peer_.kill();
            peer_.waitForFinished();
        }
    }
    int porta() const { return porta_; }
    QByteArray Comando(const QByteArray& riga, int ms) {
        peer_.write(riga + '\n');
        return Riga(ms);
    }

private:
    QByteArray Riga(int ms) {
        QElapsedTimer t;
        t.start();
        while (!peer_.canReadLine() && t.elapsed() < ms) peer_.waitForReadyRead(100);
        return peer_.readLine().trimmed();
    }
    QProcess peer_;
    int porta_ = 0;
};

}  // namespace

TEST(ZubLogonAutomatico, TheRealProgramConnectsAbout2sIntoItsStartAndLogsIn) {
    TempProgramFolder dir;
    QDir().mkpath(dir.file("Lingua"));
    QFile::copy(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/it_zub.txt"), dir.file("Lingua/it_zub.txt"));
    PeerProgramma peer;
    ASSERT_TRUE(peer.Avvia());

    SitoCliente s;
    Imposta_Default_Cliente(s, QStringLiteral("111111"), QStringLiteral("999999"));
    Dati_Cliente& m = s.MappaCliente;
    m.Risoluzione = QStringLiteral("1024x768");
    m.TipoLink = 1;
    m.NumMappe = 1;
    m.Mappe[1].NomeFile = QStringLiteral("pianta.png");
    m.LogonAutomatico = 1;
    m.CodiceConnessione = QStringLiteral("123456");
    m.UsoSocket = 1;
    m.IndirizzoIP = {0, 127, 0, 0, 1};
    m.Port_IP_KOVRA = peer.porta();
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
