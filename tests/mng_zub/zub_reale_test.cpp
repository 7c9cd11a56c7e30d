// The real zub, started as the start button starts it, for a customer made through the codec.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include "mng_zub/avvio_zub.h"
#include "support/temp_program_folder.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/cliente_nuovo.h"
#include "zub/frame/messaggi_cliente.h"

namespace {

// The deadline only ends a hung run.
bool Entro(const std::function<bool()>& fatto) {
    const QDeadlineTimer scadenza(60000);
    while (!fatto()) {
        if (scadenza.hasExpired()) return false;
        QThread::msleep(20);
    }
    return true;
}

// A detached process is not our child: it has ended when it is gone or a zombie.
bool Finito(qint64 pid) {
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
}

class ZubReale : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(cartella.file("Lingua"));
        QFile::copy(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/it_zub.txt"), cartella.file("Lingua/it_zub.txt"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZUB_PROGRAM_DIR "/zub"), cartella.file("zub")));
        SitoCliente sito;
        Imposta_Default_Cliente(sito, "111111", "999999");
        sito.MappaCliente.Risoluzione = QStringLiteral("1024x768");  // what the offscreen screen offers
        ASSERT_TRUE(CreaCartellaCliente("000123").ok);
        ASSERT_TRUE(ScriviFileCliente(FileCliente("000123"), sito).ok);
        qputenv("ZUB_TEST_ANSWERS", "");
        qputenv("ZUB_TEST_MSGLOG", cartella.file("messaggi.txt").toLocal8Bit());
    }
    void TearDown() override {
        if (pid > 0 && !Finito(pid)) ::kill(static_cast<pid_t>(pid), SIGKILL);
        qunsetenv("ZUB_TEST_ANSWERS");
        qunsetenv("ZUB_TEST_MSGLOG");
    }
    bool Premi(const QString& codice) {
        if (ControllaAvvioZub(cartella.path(), "000123", codice) != 0) return false;
        return AvviaZub(cartella.path(), ArgomentiZub(codice, "000123", "it", false), &pid);
    }

    TempProgramFolder cartella;
    qint64 pid = 0;
};

TEST_F(ZubReale, InstallerCodeStartsItInManagerMode) {
    ASSERT_TRUE(Premi("999999"));
    EXPECT_TRUE(Entro([&] {
        return cartella.read("Info_ZUB/C000123.mginf").startsWith("-L0 -A0 -Z0 -S") || Finito(pid);
    })) << cartella.read("Info_ZUB/C000123.mginf").toStdString();
    EXPECT_FALSE(Finito(pid)) << cartella.read("messaggi.txt").toStdString();
}

TEST_F(ZubReale, WrongCodeIsRefusedByZubWhichEnds) {
    ASSERT_TRUE(Premi("123456"));
    EXPECT_TRUE(Entro([&] { return Finito(pid); }));
    EXPECT_TRUE(cartella.read("messaggi.txt").contains(kTestoCodiceNonValido));
}

}  // namespace
