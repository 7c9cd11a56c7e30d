#include "mng_zub/avvio_zub.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include "qstring_print.h"
#include "support/temp_program_folder.h"

namespace {

TEST(ControllaAvvioZub, ChecksInTheirOrder) {
    TempProgramFolder cartella;
    ASSERT_TRUE(QDir().mkpath(cartella.file("CLIENTE/C000123")));
    ASSERT_TRUE(QDir().mkpath(cartella.file("x")));
    const struct {
        const char* cliente;
        const char* codice;
        int messaggio;
    } kCasi[] = {
        {"000123", "123456", 0},   {"000123 ", "123456", 0},  // the number is trimmed
        {"000999", "", 10},                                   // an empty box and a missing folder: 10 only
        {"000999", "12345", 23},                              // a missing folder and five digits: 23 only
        {"000123", "12345", 11},   {"000123", "1234567", 11},
        {"../x", "123456", 23},  // a stored number that is no customer number
        {"CLIENTE", "123456", 23}, {"", "123456", 23},
    };
    for (const auto& c : kCasi) {
        EXPECT_EQ(ControllaAvvioZub(cartella.path(), c.cliente, c.codice), c.messaggio)
            << c.cliente << " / " << c.codice;
    }
}

TEST(ArgomentiZub, OneArgumentEach) {
    EXPECT_EQ(ArgomentiZub("123456", "000123", "it", false),
              QStringList({"-a123456", "-f000123", "-lit", "-h11"}));
    EXPECT_EQ(ArgomentiZub("123456", "000123", "it", true),
              QStringList({"-a123456", "-f000123", "-lit", "-h11", "-xdbg"}));
    EXPECT_EQ(ArgomentiZub("123456", "000123", "en", false),
              QStringList({"-a123456", "-f000123", "-len", "-h11"}));
}

// Waits for the stand-in's record; the deadline only ends a hung run.
QStringList RigheStandIn(const TempProgramFolder& cartella) {
    const QDeadlineTimer scadenza(60000);
    while (!QFile::exists(cartella.file("zub_args.txt")) && !scadenza.hasExpired()) QThread::msleep(10);
    return QString::fromUtf8(cartella.read("zub_args.txt")).split(u'\n', Qt::SkipEmptyParts);
}

TEST(AvviaZub, StartsTheProgramFolderZubWithItsArguments) {
    TempProgramFolder cartella;
    ASSERT_TRUE(QFile::copy(ZUB_STAND_IN, cartella.file("zub")));
    const QStringList argomenti = ArgomentiZub("123456", "000123", "en", true);
    ASSERT_TRUE(AvviaZub(cartella.path(), argomenti));
    const QStringList righe = RigheStandIn(cartella);
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(QDir(righe.front()).canonicalPath(), QDir(cartella.path()).canonicalPath());
    EXPECT_EQ(righe.mid(1), QStringList({"-a123456", "-f000123", "-len", "-h11", "-xdbg"}));
}

TEST(AvviaZub, MissingProgramIsFalse) {
    TempProgramFolder cartella;
    EXPECT_FALSE(AvviaZub(cartella.path(), ArgomentiZub("123456", "000123", "it", false)));
}

}  // namespace
