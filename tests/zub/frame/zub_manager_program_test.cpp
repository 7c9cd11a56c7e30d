// The real zub program under the manager ("-h11"), with automatic logon to
// the panel_peer program over TCP on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <memory>

#include "support/peer_programma.h"
#include "support/temp_program_folder.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/cliente_nuovo.h"

namespace {

class ZubManager : public ::testing::Test {
protected:
    TempProgramFolder dir;

    void SetUp() override {
        QDir().mkpath(dir.file("Lingua"));
        QFile::copy(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/it_zub.txt"), dir.file("Lingua/it_zub.txt"));
    }
    void TearDown() override {
        for (auto& z : zub_) {
            z->kill();
            z->waitForFinished(5000);
        }
    }
    // A customer with automatic logon to its own peer, started as the manager starts it.
    QProcess* Avvia(const QString& numero, PeerProgramma& peer) {
        const SitoCliente s = SitoLogonAutomatico(peer.porta());
        EXPECT_TRUE(CreaCartellaCliente(numero).ok);
        EXPECT_TRUE(ScriviFileCliente(FileCliente(numero), s).ok);
        auto z = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZUB_HOME", dir.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZUB_TEST_ANSWERS", "");
        z->setProcessEnvironment(env);
        z->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        z->start(QStringLiteral(ZUB_PROGRAM_DIR "/zub"), {"-h11", "-f" + numero, "-a111111"});
        EXPECT_TRUE(z->waitForStarted(5000));
        zub_.push_back(std::move(z));
        return zub_.back().get();
    }
    QString Stato(const QString& numero) const { return dir.file("Info_ZUB/C" + numero + ".mginf"); }
    // Waits up to ms for fatto().
    static bool Entro(int ms, const std::function<bool()>& fatto) {
        QElapsedTimer t;
        t.start();
        while (!fatto()) {
            if (t.elapsed() > ms) return false;
            QThread::msleep(20);
        }
        return true;
    }
    bool OnLine(const QString& numero) const {
        return Entro(30000, [&] { return dir.read("Info_ZUB/C" + numero + ".mginf").startsWith("-L1 "); });
    }

private:
    std::vector<std::unique_ptr<QProcess>> zub_;
};

TEST_F(ZubManager, AfterAnAutomaticLogonAFrontRequestIsObeyed) {
    PeerProgramma peer;
    ASSERT_TRUE(peer.Avvia());
    Avvia(QStringLiteral("123456"), peer);
    ASSERT_TRUE(peer.Comando("wait 51 30000", 31000).startsWith("ok"));
    ASSERT_TRUE(OnLine(QStringLiteral("123456")));
    EXPECT_EQ(dir.read("Info_ZUB/C123456.mginf"), "-L1 -A1 -Z1 -SOFF1;\r\n");
    dir.write("Info_ZUB/C123456.mg0", "0\r\n");
    // one check every 5 s takes it and deletes it
    EXPECT_TRUE(Entro(15000, [&] { return !QFile::exists(dir.file("Info_ZUB/C123456.mg0")); }));
}

TEST_F(ZubManager, TwoCopiesKeepTheirStatusFilesWholeWhileTheManagerReadsThem) {
    PeerProgramma peer1, peer2;
    ASSERT_TRUE(peer1.Avvia());
    ASSERT_TRUE(peer2.Avvia());
    const QStringList clienti = {QStringLiteral("123456"), QStringLiteral("654321")};
    Avvia(clienti[0], peer1);
    Avvia(clienti[1], peer2);
    for (const QString& c : clienti) ASSERT_TRUE(OnLine(c)) << c.toStdString();

    QElapsedTimer t;
    t.start();
    int letture = 0;
    while (t.elapsed() < 20000) {
        for (int i = 0; i < 2; ++i) {
            // what the manager does every 2 s, here as fast as it goes
            QFile f(Stato(clienti[i]));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << clienti[i].toStdString() << " at " << t.elapsed();
            const QByteArray riga = f.readAll();
            ASSERT_EQ(riga, "-L1 -A1 -Z1 -SOFF1;\r\n") << clienti[i].toStdString() << " at " << t.elapsed();
        }
        ++letture;
        QThread::msleep(2);
    }
    EXPECT_GT(letture, 1000);
    // no temporary of another copy is ever mistaken for a status file
    EXPECT_EQ(QDir(dir.file("Info_ZUB")).entryList({"*.mginf"}, QDir::Files).size(), 2);
}

}  // namespace
