#include "zub/frame/zub_timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <vector>

namespace {

class ManualTime : public ::testing::Test {
protected:
    void SetUp() override { TempoZub::UsaTempoManuale(true); }
    void TearDown() override { TempoZub::UsaTempoManuale(false); }
};

TEST_F(ManualTime, EnableKeepsARunningCountdownAndIntervalRestartsIt) {
    ZubTimer t("TmrScheduleX", 700, true);
    int scatti = 0;
    QObject::connect(&t, &ZubTimer::timeout, [&] { ++scatti; });
    t.setEnabled(true);
    TempoZub::Avanza(400);
    t.setEnabled(true);  // keeps the countdown
    TempoZub::Avanza(300);
    EXPECT_EQ(scatti, 1);
    EXPECT_FALSE(t.isEnabled());  // one-shot

    t.setEnabled(true);
    TempoZub::Avanza(600);
    t.setInterval(1);  // restarts with the new interval: cuts the pause
    TempoZub::Avanza(1);
    EXPECT_EQ(scatti, 2);

    t.setInterval(700);
    t.setEnabled(true);
    TempoZub::Avanza(699);
    t.setEnabled(false);
    TempoZub::Avanza(10000);
    EXPECT_EQ(scatti, 2);
}

TEST_F(ManualTime, PeriodicTimersFireEachAtTheirTimeInOrder) {
    ZubTimer conn("tmrConn", 1000, false);
    ZubTimer cmd("tmrCMD", 1, true);
    std::vector<std::pair<QString, qint64>> visti;
    auto registra = [&](ZubTimer* z) {
        QObject::connect(z, &ZubTimer::timeout,
                         [&, z] { visti.emplace_back(z->nome(), TempoZub::AdessoMs()); });
    };
    registra(&conn);
    registra(&cmd);
    // A one-shot handler that re-arms itself fires again.
    int rimasti = 2;
    QObject::connect(&cmd, &ZubTimer::timeout, [&] {
        if (rimasti-- > 0) cmd.setEnabled(true);
    });
    conn.setEnabled(true);
    cmd.setEnabled(true);
    TempoZub::Avanza(3000);
    const std::vector<std::pair<QString, qint64>> attesi = {
        {"tmrCMD", 1}, {"tmrCMD", 2}, {"tmrCMD", 3}, {"tmrConn", 1000}, {"tmrConn", 2000}, {"tmrConn", 3000}};
    EXPECT_EQ(visti, attesi);
    EXPECT_TRUE(conn.isEnabled());
    EXPECT_EQ(conn.rimanenteMs(), 1000);
}

// A handler that waits moves the clock on by itself; the outer move never takes it back.
TEST_F(ManualTime, AWaitInsideAHandlerNeverTurnsTheClockBack) {
    ZubTimer attesa("Timer4", 10, true);
    ZubTimer dopo("Timer3", 15, true);
    std::vector<qint64> ore;
    QObject::connect(&attesa, &ZubTimer::timeout, [&] {
        ore.push_back(TempoZub::AdessoMs());
        TempoZub::Avanza(20);  // the handler's own wait, past the outer move's end
        ore.push_back(TempoZub::AdessoMs());
    });
    QObject::connect(&dopo, &ZubTimer::timeout, [&] { ore.push_back(TempoZub::AdessoMs()); });
    const qint64 inizio = TempoZub::AdessoMs();
    attesa.setEnabled(true);
    dopo.setEnabled(true);
    TempoZub::Avanza(12);
    EXPECT_EQ(ore, (std::vector<qint64>{inizio + 10, inizio + 15, inizio + 30}));
    EXPECT_EQ(TempoZub::AdessoMs(), inizio + 30);
}

TEST_F(ManualTime, ZeroIntervalNeverFires) {
    ZubTimer t("Timer2", 0, true);
    int scatti = 0;
    QObject::connect(&t, &ZubTimer::timeout, [&] { ++scatti; });
    t.setEnabled(true);
    TempoZub::Avanza(5000);
    EXPECT_EQ(scatti, 0);
    t.setInterval(5);
    TempoZub::Avanza(5);
    EXPECT_EQ(scatti, 1);
}

TEST(RealTime, OneShotFiresOnceThroughTheEventLoop) {
    ZubTimer t("tmrSend", 5, true);
    int scatti = 0;
    QObject::connect(&t, &ZubTimer::timeout, [&] { ++scatti; });
    t.setEnabled(true);
    QElapsedTimer orologio;
    orologio.start();
    while (orologio.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(scatti, 1);
    EXPECT_FALSE(t.isEnabled());
}

TEST_F(ManualTime, TheDateAndTimeOfDayStartFromTheSetValueAndCrossMidnight) {
    const QDateTime prima = TempoZub::DataOra();
    TempoZub::Avanza(1000);
    // Switched on, manual time starts from the system clock and moves only with Avanza.
    EXPECT_EQ(prima.msecsTo(TempoZub::DataOra()), 1000);

    TempoZub::ImpostaDataOra(QDateTime(QDate(2024, 2, 28), QTime(23, 59, 58)));
    ZubTimer t("Timer1", 1000, false);
    std::vector<QDate> date;
    QObject::connect(&t, &ZubTimer::timeout, [&] { date.push_back(TempoZub::Data()); });
    t.setEnabled(true);
    TempoZub::Avanza(3000);
    // Each timer sees the time it falls due at.
    EXPECT_EQ(date, (std::vector<QDate>{QDate(2024, 2, 28), QDate(2024, 2, 29), QDate(2024, 2, 29)}));
    EXPECT_EQ(TempoZub::Ora(), QTime(0, 0, 1));

    // An invalid value leaves the clock as it was.
    TempoZub::ImpostaDataOra(QDateTime());
    EXPECT_EQ(TempoZub::DataOra(), QDateTime(QDate(2024, 2, 29), QTime(0, 0, 1)));
}

TEST(RealTime, TheDateAndTimeOfDayAreTheSystemClockAndCannotBeSet) {
    TempoZub::ImpostaDataOra(QDateTime(QDate(2001, 1, 1), QTime(12, 0)));
    const QDateTime prima = QDateTime::currentDateTime();
    const QDateTime zub = TempoZub::DataOra();
    const QDateTime dopo = QDateTime::currentDateTime();
    EXPECT_LE(prima, zub);
    EXPECT_LE(zub, dopo);
}

}  // namespace
