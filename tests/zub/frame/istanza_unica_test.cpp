#include "zub/frame/istanza_unica.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <memory>

#include "common/lingua.h"
#include "support/temp_program_folder.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/cliente_nuovo.h"

namespace {

TEST(IstanzaUnica, OfTwoCopiesRegisteredTogetherOnlyTheLaterSeesTheOther) {
    TempProgramFolder dir;
    IstanzaUnica primo;
    IstanzaUnica secondo;
    // both register before either looks, as two copies started at once may
    ASSERT_TRUE(primo.Registra());
    ASSERT_TRUE(secondo.Registra());
    EXPECT_FALSE(primo.AltraIstanzaPrima());
    EXPECT_TRUE(secondo.AltraIstanzaPrima());
    EXPECT_TRUE(primo.AltraIstanzaAttiva());
}

// Real zub processes on one program folder, every message box answered.
class ZubInParallelo : public ::testing::Test {
protected:
    TempProgramFolder dir;
    std::vector<std::unique_ptr<QProcess>> processi;

    void SetUp() override {
        QDir().mkpath(dir.file("Lingua"));
        QFile::copy(ZUB_SOURCE_DIR "/Lingua/it_zub.txt", dir.file("Lingua/it_zub.txt"));
        SitoCliente sito;
        Imposta_Default_Cliente(sito, "111111", "999999");
        sito.MappaCliente.Risoluzione = "1024x768";
        sito.MappaCliente.NumMappe = 1;
        ASSERT_TRUE(CreaCartellaCliente("123456").ok);
        ASSERT_TRUE(ScriviFileCliente(FileCliente("123456"), sito).ok);
    }
    void TearDown() override {
        for (auto& p : processi) {
            if (p->state() == QProcess::NotRunning) continue;
            p->kill();
            p->waitForFinished(10000);
        }
    }
    QProcess& Avvia(const QStringList& altro, const QString& registro) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZUB_HOME", dir.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZUB_TEST_ANSWERS", "");
        env.insert("ZUB_TEST_MSGLOG", dir.file(registro));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(ZUB_PROGRAM_DIR "/zub"), QStringList{"-f123456", "-a999999"} + altro);
        EXPECT_TRUE(p->waitForStarted(10000));
        processi.push_back(std::move(p));
        return *processi.back();
    }
    int Registrati() const {
        return QDir(IstanzaUnica::Cartella()).entryList({"zub-*.lock"}, QDir::Files).size();
    }
    // Waits until n copies have registered, i.e. reached the single-instance step.
    bool AttendiRegistrati(int n) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000) {
            if (Registrati() >= n) return true;
            QThread::msleep(20);
        }
        return false;
    }
    QString Messaggio10() const {
        TestiLingua testi(300);
        Carica_Lingua(dir.file("Lingua/it_zub.txt"), testi);
        return testi[10];
    }
};

TEST_F(ZubInParallelo, SecondStandaloneCopyShowsMessage10AndEnds) {
    QProcess& primo = Avvia({}, "primo.log");
    ASSERT_TRUE(AttendiRegistrati(1));

    QProcess& secondo = Avvia({}, "secondo.log");
    ASSERT_TRUE(secondo.waitForFinished(60000));
    EXPECT_EQ(secondo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(secondo.exitCode(), 0);
    ASSERT_FALSE(Messaggio10().isEmpty());
    EXPECT_EQ(dir.read("secondo.log"), Messaggio10().toUtf8() + '\n');

    // started by the manager or for debugging, a copy runs beside the first one
    QProcess& manager = Avvia({"-h11"}, "manager.log");
    QProcess& debug = Avvia({"-xdbg"}, "debug.log");
    EXPECT_TRUE(AttendiRegistrati(3));
    QThread::msleep(300);
    EXPECT_EQ(manager.state(), QProcess::Running);
    EXPECT_EQ(debug.state(), QProcess::Running);
    EXPECT_EQ(primo.state(), QProcess::Running);
    EXPECT_FALSE(QFile::exists(dir.file("primo.log")));
}

TEST_F(ZubInParallelo, ManagersCopyRefusesAStandaloneOne) {
    Avvia({"-h11"}, "manager.log");
    ASSERT_TRUE(AttendiRegistrati(1));
    QProcess& standalone = Avvia({}, "standalone.log");
    ASSERT_TRUE(standalone.waitForFinished(60000));
    EXPECT_EQ(dir.read("standalone.log"), Messaggio10().toUtf8() + '\n');
}

TEST_F(ZubInParallelo, CopyThatDiedDoesNotBlockTheNextOne) {
    QProcess& morto = Avvia({}, "morto.log");
    ASSERT_TRUE(AttendiRegistrati(1));
    morto.kill();
    ASSERT_TRUE(morto.waitForFinished(10000));
    const QStringList rimasti = QDir(IstanzaUnica::Cartella()).entryList({"zub-*.lock"}, QDir::Files);
    ASSERT_EQ(rimasti.size(), 1);  // its lock is left behind

    QProcess& nuovo = Avvia({}, "nuovo.log");
    // the new copy registers and clears the stale lock
    QElapsedTimer t;
    t.start();
    QStringList ora;
    while (t.elapsed() < 60000 && nuovo.state() == QProcess::Running) {
        ora = QDir(IstanzaUnica::Cartella()).entryList({"zub-*.lock"}, QDir::Files);
        if (ora.size() == 1 && ora != rimasti) break;
        QThread::msleep(20);
    }
    EXPECT_EQ(ora.size(), 1);
    EXPECT_NE(ora, rimasti);
    QThread::msleep(300);
    EXPECT_EQ(nuovo.state(), QProcess::Running);
    EXPECT_FALSE(QFile::exists(dir.file("nuovo.log")));
}

// A customer that a running copy holds is neither deleted nor tidied under it.
TEST_F(ZubInParallelo, ACustomerHeldByARunningCopyIsNotDeleted) {
    QProcess& manager = Avvia({"-h11"}, "manager.log");
    ASSERT_TRUE(AttendiRegistrati(1));
    EXPECT_TRUE(IstanzaUnica::ClienteInUso("123456"));
    EXPECT_FALSE(IstanzaUnica::ClienteInUso("654321"));

    const EsitoCartella rifiutata = EliminaCartellaCliente("123456");
    EXPECT_FALSE(rifiutata.ok);
    EXPECT_TRUE(QFile::exists(FileCliente("123456")));

    manager.kill();
    ASSERT_TRUE(manager.waitForFinished(10000));
    EXPECT_FALSE(IstanzaUnica::ClienteInUso("123456"));
    EXPECT_TRUE(EliminaCartellaCliente("123456").ok);
    EXPECT_FALSE(QFile::exists(CartellaCliente("123456")));
}

// Saves killed half-way leave "<name>.XXXXXX" beside the file; the next load or
// save removes them, but not while another copy holds the customer.
TEST_F(ZubInParallelo, LeftOverTemporariesGoAtTheNextLoadOrSave) {
    const QString cartella = CartellaCliente("123456");
    const QStringList temporanei{"123456.zub.AbC123", "123456.zub.qwerty"};
    const QStringList altri{"123456.zub.bak", "123456.zub.AbC1234", "654321.zub.AbC123", "123456.zubXAbC123"};
    const auto Lascia = [&] {
        for (const QString& nome : temporanei + altri) dir.write("CLIENTE/C123456/" + nome, "resto");
    };
    const auto Presenti = [&] {
        return QDir(cartella).entryList({"*.zub*"}, QDir::Files | QDir::Hidden, QDir::Name);
    };
    QStringList restano = altri + QStringList{"123456.zub"};
    restano.sort();

    QProcess& manager = Avvia({"-h11"}, "manager.log");
    ASSERT_TRUE(AttendiRegistrati(1));
    Lascia();
    SitoCliente sito;
    ASSERT_TRUE(LeggiFileCliente(FileCliente("123456"), sito).ok);
    ASSERT_TRUE(ScriviFileCliente(FileCliente("123456"), sito).ok);
    EXPECT_EQ(Presenti().size(), restano.size() + temporanei.size());

    manager.kill();
    ASSERT_TRUE(manager.waitForFinished(10000));
    ASSERT_TRUE(LeggiFileCliente(FileCliente("123456"), sito).ok);
    EXPECT_EQ(Presenti(), restano);
    Lascia();
    ASSERT_TRUE(ScriviFileCliente(FileCliente("123456"), sito).ok);
    EXPECT_EQ(Presenti(), restano);
}

}  // namespace
