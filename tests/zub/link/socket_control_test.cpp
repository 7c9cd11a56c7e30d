#include "zub/link/socket_control.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

#include "run_events.h"
#include "support/temp_program_folder.h"

namespace {

const QByteArray kFrame = QByteArray::fromHex("08 36 00 61 00 00 00 c0 88");

// A panel's IP module on 127.0.0.1 that takes one connection.
class Peer {
public:
    Peer() { server_.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return server_.serverPort(); }

    QTcpSocket* accept() {
        if (!socket_ && server_.waitForNewConnection(2000)) socket_.reset(server_.nextPendingConnection());
        return socket_.get();
    }

    QByteArray receive(int count) {
        QByteArray got;
        while (socket_ && got.size() < count) {
            if (socket_->bytesAvailable() == 0 && !socket_->waitForReadyRead(2000)) break;
            got += socket_->readAll();
        }
        return got;
    }

    void send(const QByteArray& bytes) {
        socket_->write(bytes);
        socket_->flush();
    }

private:
    QTcpServer server_;
    std::unique_ptr<QTcpSocket> socket_;
};

// A listener whose accept queue is full: a further connect gets no answer at all.
class FullListener {
public:
    FullListener() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(listener_, 0) != 0)
            return;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(filler_, reinterpret_cast<sockaddr*>(&a), len) != 0) port_ = 0;
    }
    ~FullListener() {
        if (filler_ >= 0) ::close(filler_);
        if (listener_ >= 0) ::close(listener_);
    }
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;
    quint16 port() const { return port_; }

private:
    int listener_ = -1;
    int filler_ = -1;
    quint16 port_ = 0;
};

quint16 ClosedPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

class SocketControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.write("zub.ini", "[tcp]\nConnectTimeoutMs=300\n");
        QObject::connect(&tcp_, &SocketControl::dataReceived, &tcp_, [this] { ++dataEvents_; });
        QObject::connect(&tcp_, &SocketControl::socketError, &tcp_,
                         [this](int n, const QString&) { errors_ << n; });
    }

    void connectToPeer() {
        const SocketControl::Result r = tcp_.connectTo("127.0.0.1", peer_.port());
        ASSERT_TRUE(r.ok) << r.number << " " << r.text.toStdString();
        ASSERT_NE(peer_.accept(), nullptr);
    }

    TempProgramFolder folder_;
    Peer peer_;
    SocketControl tcp_;
    int dataEvents_ = 0;
    QList<int> errors_;
};

}  // namespace

TEST_F(SocketControlTest, ConnectedLinkCarriesBytesBothWays) {
    EXPECT_NE(tcp_.state(), SocketControl::kStateConnected);
    EXPECT_FALSE(tcp_.send(kFrame));
    tcp_.setReceiveBufferSize(32768);
    connectToPeer();
    EXPECT_EQ(tcp_.state(), SocketControl::kStateConnected);

    EXPECT_TRUE(tcp_.send(kFrame));
    EXPECT_EQ(peer_.receive(kFrame.size()), kFrame);

    peer_.send("\x0a\x36\x01\x2e");
    ASSERT_TRUE(RunEventsUntil([&] { return dataEvents_ > 0; }, 2000));
    peer_.send("more");
    ASSERT_TRUE(RunEventsUntil([&] { return tcp_.bytesAvailable() == 8; }, 2000));
    QByteArray got;
    EXPECT_EQ(tcp_.receive(got), 8);
    EXPECT_EQ(got, QByteArray("\x0a\x36\x01\x2e"
                              "more"));
    EXPECT_EQ(tcp_.bytesAvailable(), 0);

    tcp_.close();
    EXPECT_NE(tcp_.state(), SocketControl::kStateConnected);
    EXPECT_TRUE(peer_.receive(1).isEmpty());
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(SocketControlTest, WaitKeepsReadingAndRaisesOneEventAfterwards) {
    connectToPeer();
    peer_.send(kFrame);
    tcp_.waitReading(200);
    EXPECT_EQ(dataEvents_, 0);
    // Counted at once: the wait has already taken the bytes in.
    EXPECT_EQ(tcp_.bytesAvailable(), kFrame.size());

    RunEventsFor(100);
    EXPECT_EQ(dataEvents_, 1);
    QByteArray got;
    tcp_.receive(got);
    EXPECT_EQ(got, kFrame);
}

TEST_F(SocketControlTest, FailedConnectsCarryTheirSocketErrors) {
    struct Case {
        const char* what;
        qint64 port;
        int number;
    };
    const Case cases[] = {
        {"refused", ClosedPort(), SocketControl::kErrorRefused},
        {"port 0", 0, 10049},
        {"port above 65535", 65536 + peer_.port(), 10049},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SocketControl::Result r = tcp_.connectTo("127.0.0.1", c.port);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.number, c.number);
        EXPECT_FALSE(r.text.isEmpty());
        EXPECT_NE(tcp_.state(), SocketControl::kStateConnected);
    }
    // The connect reports its failure itself, not a second time through the error event.
    RunEventsFor(50);
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(SocketControlTest, UnansweredConnectTimesOutAfterTheConfiguredTime) {
    FullListener full;
    ASSERT_NE(full.port(), 0);
    QElapsedTimer clock;
    clock.start();
    const SocketControl::Result r = tcp_.connectTo("127.0.0.1", full.port());
    const qint64 elapsed = clock.elapsed();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.number, SocketControl::kErrorTimedOut);
    EXPECT_FALSE(r.text.isEmpty());
    EXPECT_GE(elapsed, 250);
    EXPECT_LT(elapsed, 10000);
    EXPECT_NE(tcp_.state(), SocketControl::kStateConnected);

    // The same control connects again afterwards.
    connectToPeer();
    EXPECT_EQ(tcp_.state(), SocketControl::kStateConnected);
    RunEventsFor(50);
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(SocketControlTest, PeerThatDropsTheLinkLeavesTheConnectedState) {
    connectToPeer();
    peer_.accept()->abort();
    tcp_.waitReading(200);
    EXPECT_NE(tcp_.state(), SocketControl::kStateConnected);
    EXPECT_FALSE(tcp_.send(kFrame));
    // A reconnect works on the same control.
    Peer other;
    const SocketControl::Result r = tcp_.connectTo("127.0.0.1", other.port());
    EXPECT_TRUE(r.ok) << r.text.toStdString();
    EXPECT_NE(other.accept(), nullptr);
}
