#include "zub/link/serial_control.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "run_events.h"
#include "support/temp_program_folder.h"

namespace {

// A raw pseudo-terminal pair: the port opens the slave, the test plays the panel on the master.
class PtyPair {
public:
    PtyPair() {
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) return;
        termios t{};
        tcgetattr(slave_, &t);
        cfmakeraw(&t);
        tcsetattr(slave_, TCSANOW, &t);
        path_ = QString::fromLocal8Bit(name);
    }
    ~PtyPair() {
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    const QString& path() const { return path_; }
    void closePanelSide() {
        ::close(master_);
        master_ = -1;
    }
    int slave() const { return slave_; }

    void send(const QByteArray& bytes) const {
        ASSERT_EQ(::write(master_, bytes.constData(), bytes.size()), bytes.size());
    }

    // Blocks until the slave side holds input, without taking it.
    bool slaveHasInput(int ms) const {
        pollfd p{slave_, POLLIN, 0};
        return ::poll(&p, 1, ms) == 1;
    }

    // What the port wrote, up to count bytes or ms milliseconds.
    QByteArray receive(int count, int ms) const {
        QByteArray got;
        QDeadlineTimer deadline(ms);
        while (got.size() < count && !deadline.hasExpired()) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(deadline.remainingTime())) != 1) break;
            char buf[512];
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0) break;
            got.append(buf, n);
        }
        return got;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

const QByteArray kFrame = QByteArray::fromHex("08 36 00 61 00 00 00 c0 88");

int WaitForInput(SerialControl& port, int count, int ms) {
    QDeadlineTimer deadline(ms);
    int n = port.inputCount();
    while (n < count && !deadline.hasExpired()) {
        port.waitReading(10);
        n = port.inputCount();
    }
    return n;
}

class SerialControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(pty_.path().isEmpty()) << "no pseudo-terminal";
        folder_.write("zub.ini", "[serial]\nCOM3=" + pty_.path().toLocal8Bit() + "\n");
        port_.setPortNumber(3);
        ASSERT_TRUE(port_.setSettings("57600,N,8,1"));
        port_.setReceiveThreshold(1);
        const EsitoOperazione aperta = port_.open();
        ASSERT_TRUE(aperta.ok) << aperta.errore.toStdString();
        // The modem lines do not exist on a pseudo-terminal: the calls must not matter.
        port_.setHandshaking(false);
        port_.setDtr(true);
        ASSERT_TRUE(port_.isOpen());
    }

    TempProgramFolder folder_;
    PtyPair pty_;
    SerialControl port_;
};

}  // namespace

TEST_F(SerialControlTest, CountsAndReadsWhatThePanelSends) {
    EXPECT_EQ(port_.deviceName(), pty_.path());
    EXPECT_EQ(port_.inputCount(), 0);

    // Bytes the device holds count at once, without the event loop having run.
    pty_.send(kFrame.left(4));
    ASSERT_TRUE(pty_.slaveHasInput(2000));
    EXPECT_EQ(port_.inputCount(), 4);

    pty_.send(kFrame.mid(4));
    ASSERT_EQ(WaitForInput(port_, kFrame.size(), 2000), kFrame.size());
    EXPECT_EQ(port_.readInput(), kFrame);
    EXPECT_EQ(port_.inputCount(), 0);
    EXPECT_TRUE(port_.readInput().isEmpty());
}

TEST_F(SerialControlTest, DiscardingInputDropsOnlyWhatWaits) {
    pty_.send("old bytes");
    ASSERT_EQ(WaitForInput(port_, 9, 2000), 9);
    port_.discardInput();
    EXPECT_EQ(port_.inputCount(), 0);
    EXPECT_TRUE(port_.readInput().isEmpty());

    pty_.send(kFrame);
    ASSERT_EQ(WaitForInput(port_, kFrame.size(), 2000), kFrame.size());
    EXPECT_EQ(port_.readInput(), kFrame);
}

TEST_F(SerialControlTest, WritesReachThePanelInOrder) {
    port_.discardOutput();
    for (char b : kFrame) EXPECT_TRUE(port_.write(QByteArray(1, b)));
    EXPECT_EQ(pty_.receive(kFrame.size(), 2000), kFrame);

    EXPECT_TRUE(port_.write(kFrame));
    EXPECT_EQ(pty_.receive(kFrame.size(), 2000), kFrame);
}

TEST_F(SerialControlTest, ReceiveEventComesFromTheEventLoop) {
    QList<int> codes;
    QObject::connect(&port_, &SerialControl::commEvent, &port_, [&](int code) { codes << code; });
    pty_.send(kFrame);
    ASSERT_TRUE(RunEventsUntil([&] { return !codes.isEmpty(); }, 2000));
    EXPECT_EQ(codes.first(), SerialControl::kEventoRicezione);
}

TEST_F(SerialControlTest, WaitKeepsReadingAndRaisesOneEventAfterwards) {
    int events = 0;
    QObject::connect(&port_, &SerialControl::commEvent, &port_, [&](int) { ++events; });
    pty_.send(kFrame);
    port_.waitReading(200);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(port_.inputCount(), kFrame.size());

    QCoreApplication::processEvents();
    EXPECT_EQ(events, 1);
    // Nothing new arrived: no second event.
    RunEventsFor(100);
    EXPECT_EQ(events, 1);
}

// The event comes straight from the port, or after a wait that took the first bytes in.
TEST_F(SerialControlTest, HandlerIsNotEnteredAgainWhileItWaits) {
    for (bool afterAWait : {false, true}) {
        SCOPED_TRACE(afterAWait);
        int entries = 0;
        int depth = 0;
        int deepest = 0;
        QByteArray read;
        const QMetaObject::Connection handler =
            QObject::connect(&port_, &SerialControl::commEvent, &port_, [&](int) {
                ++entries;
                deepest = std::max(deepest, ++depth);
                // More of the burst arrives while the handler lets the input settle.
                if (entries == 1) pty_.send(kFrame.mid(4));
                port_.waitReading(100);
                read += port_.readInput();
                --depth;
            });
        pty_.send(kFrame.left(4));
        if (afterAWait) port_.waitReading(50);
        ASSERT_TRUE(RunEventsUntil([&] { return entries > 0 && depth == 0; }, 2000));
        RunEventsFor(100);
        QObject::disconnect(handler);

        EXPECT_EQ(entries, 1);
        EXPECT_EQ(deepest, 1);
        EXPECT_EQ(read, kFrame);
    }
}

// A hung-up device keeps failing its reads; the port gives up on it.
TEST_F(SerialControlTest, DeviceThatHangsUpIsClosed) {
    pty_.closePanelSide();
    RunEventsUntil([&] { return !port_.isOpen(); }, 2000);
    EXPECT_FALSE(port_.isOpen());
    EXPECT_EQ(port_.inputCount(), 0);
    EXPECT_FALSE(port_.write(kFrame));
}

// Speed and stop bits: some pseudo-terminals keep their own character size and parity.
TEST_F(SerialControlTest, SettingsReachTheLine) {
    termios t{};
    ASSERT_EQ(tcgetattr(pty_.slave(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B57600));
    EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B57600));
    EXPECT_EQ(t.c_cflag & CSTOPB, 0u);

    ASSERT_TRUE(port_.setSettings("9600,E,7,2"));
    ASSERT_EQ(tcgetattr(pty_.slave(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
    EXPECT_EQ(t.c_cflag & CSTOPB, static_cast<tcflag_t>(CSTOPB));

    // An invalid text leaves the line as it was.
    EXPECT_FALSE(port_.setSettings("57600,N,9,1"));
    ASSERT_EQ(tcgetattr(pty_.slave(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
    EXPECT_EQ(port_.settings(), "9600,E,7,2");
}

TEST(SerialSettings, ReadsTheSettingsText) {
    struct Case {
        const char* text;
        bool valid;
        qint32 baud;
        QSerialPort::Parity parity;
        QSerialPort::DataBits bits;
        QSerialPort::StopBits stop;
    };
    const Case cases[] = {
        {"57600,N,8,1", true, 57600, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::OneStop},
        {"9600,e,7,2", true, 9600, QSerialPort::EvenParity, QSerialPort::Data7, QSerialPort::TwoStop},
        {" 19200 , O , 5 , 1.5 ", true, 19200, QSerialPort::OddParity, QSerialPort::Data5,
         QSerialPort::OneAndHalfStop},
        {"1200,M,6,1", true, 1200, QSerialPort::MarkParity, QSerialPort::Data6, QSerialPort::OneStop},
        {"1200,S,8,1", true, 1200, QSerialPort::SpaceParity, QSerialPort::Data8, QSerialPort::OneStop},
        {"", false, 0, {}, {}, {}},
        {"57600,N,8", false, 0, {}, {}, {}},
        {"57600,N,8,1,1", false, 0, {}, {}, {}},
        {"fast,N,8,1", false, 0, {}, {}, {}},
        {"0,N,8,1", false, 0, {}, {}, {}},
        {"57600,X,8,1", false, 0, {}, {}, {}},
        {"57600,N,9,1", false, 0, {}, {}, {}},
        {"57600,N,4,1", false, 0, {}, {}, {}},
        {"57600,N,8,3", false, 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto s = SerialSettings::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(s.has_value(), c.valid);
        if (!s) continue;
        EXPECT_EQ(s->baudRate, c.baud);
        EXPECT_EQ(s->parity, c.parity);
        EXPECT_EQ(s->dataBits, c.bits);
        EXPECT_EQ(s->stopBits, c.stop);
    }
}

TEST(SerialControl, MissingDeviceFailsWithTheSystemsText) {
    TempProgramFolder folder;
    folder.write("zub.ini", "[serial]\nCOM5=" + folder.file("no-such-tty").toLocal8Bit() + "\n");
    SerialControl port;
    port.setPortNumber(5);
    const EsitoOperazione aperta = port.open();
    EXPECT_FALSE(aperta.ok);
    EXPECT_FALSE(aperta.errore.isEmpty());
    EXPECT_FALSE(port.isOpen());
    // A closed port takes and gives nothing, and its calls are harmless.
    EXPECT_EQ(port.inputCount(), 0);
    EXPECT_TRUE(port.readInput().isEmpty());
    EXPECT_FALSE(port.write("x"));
    port.discardInput();
    port.discardOutput();
    port.setDtr(true);
    port.waitReading(20);
}
