#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "panel_peer/free_port.h"
#include "panel_peer/panel_peer.h"
#include "panel_peer/raw_client.h"

namespace panel_peer {
namespace {

const char* const kInfo0 = "08 36 00 61 00 00 00 C0 88";
const char* const kLogin = "0F 36 00 51 00 00 00 01 02 03 04 05 06 00 D7 36";
const char* const kZones = "08 36 00 2E 07 00 00 AD 9D";
const std::string kEnd0 = "08 36 00 54 00 00 00 3A E8";
const std::string kEnd7 = "08 36 00 54 07 00 00 4A 0F";
const std::string kAccepted = "0B 36 00 67 07 00 00 00 00 00 E0 1B " + kEnd7;
const std::string kZone1 = "0B 36 00 2E 07 00 00 00 01 00 58 0F";

void Exchange(RawClient& client, const char* request, const std::string& reply) {
    const Bytes want = Hex(reply.c_str());
    ASSERT_TRUE(client.send(Hex(request)));
    EXPECT_EQ(ToHex(client.read(want.size(), 2000)), ToHex(want)) << request;
    EXPECT_EQ(ToHex(client.readFor(20)), "") << request;
}

// Polls the peer's state until it holds, for up to a second.
bool Eventually(const PanelPeer& peer, const std::function<bool(const PanelState&)>& holds) {
    for (int i = 0; i < 100; ++i) {
        if (holds(peer.state())) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A non-blocking connect to the peer's port; the result after `waitMs`: 1 connected,
// 0 still pending, -errno failed.
int ConnectResult(const std::string& port, int waitMs, int* fdOut = nullptr) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(std::stoi(port)));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int result = 1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0) {
        if (errno != EINPROGRESS) {
            result = -errno;
        } else {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, waitMs) == 0) {
                result = 0;
            } else {
                int error = 0;
                socklen_t len = sizeof error;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len);
                result = error == 0 ? 1 : -error;
            }
        }
    }
    if (fdOut && result == 1)
        *fdOut = fd;
    else
        ::close(fd);
    return result;
}

Options X(TransportKind transport) {
    Options o = FastOptions(Family::X, transport);
    o.panel.nZones = 1;
    return o;
}

TEST(PeerTcp, SecondClientIsClosedAtOnce) {
    PanelPeer peer;
    const std::string port = peer.start(X(TransportKind::Tcp));
    ASSERT_FALSE(port.empty());
    RawClient first, second;
    ASSERT_TRUE(first.open(TransportKind::Tcp, port));
    Exchange(first, kLogin, kAccepted);
    ASSERT_TRUE(second.open(TransportKind::Tcp, port));
    EXPECT_TRUE(second.seesClose(500));
    Exchange(first, kZones, kZone1 + " " + kEnd7);
    EXPECT_EQ(peer.state().connections, 1);
}

TEST(PeerTcp, SecondClientCanBeRefused) {
    Options o = X(TransportKind::Tcp);
    o.secondClient = SecondClient::Refuse;
    PanelPeer peer;
    const std::string port = peer.start(o);
    ASSERT_FALSE(port.empty());
    RawClient first;
    ASSERT_TRUE(first.open(TransportKind::Tcp, port));
    Exchange(first, kInfo0, kEnd0);
    EXPECT_EQ(ConnectResult(port, 500), -ECONNREFUSED);
    first.close();
    ASSERT_TRUE(Eventually(peer, [](const PanelState& s) { return !s.linkUp; }));
    RawClient again;
    ASSERT_TRUE(again.open(TransportKind::Tcp, port));
    Exchange(again, kInfo0, kEnd0);
}

TEST(PeerTcp, DisconnectEndsTheSession) {
    PanelPeer peer;
    const std::string port = peer.start(X(TransportKind::Tcp));
    RawClient client;
    ASSERT_TRUE(client.open(TransportKind::Tcp, port));
    Exchange(client, kLogin, kAccepted);
    client.close();
    ASSERT_TRUE(Eventually(peer, [](const PanelState& s) { return !s.linkUp; }));
    EXPECT_FALSE(peer.state().loggedIn);
    ASSERT_TRUE(client.open(TransportKind::Tcp, port));
    Exchange(client, kZones, kEnd7);
    EXPECT_EQ(peer.state().connections, 2);
}

// A connect to the blackhole neither succeeds nor fails: the kernel drops its SYN because the
// accept queue is full. This checks that the kernel the tests run on behaves so.
TEST(PeerTcp, BlackholeLeavesConnectsHanging) {
    PanelPeer peer;
    const std::string port = peer.start(X(TransportKind::Tcp));
    RawClient client;
    ASSERT_TRUE(client.open(TransportKind::Tcp, port));
    Exchange(client, kLogin, kAccepted);

    ASSERT_TRUE(peer.inject(Fault::blackhole(true)));
    EXPECT_TRUE(client.seesClose(200));  // the link in use is gone
    EXPECT_EQ(ConnectResult(port, 300), 0);
    EXPECT_EQ(ConnectResult(port, 300), 0);

    ASSERT_TRUE(peer.inject(Fault::blackhole(false)));
    RawClient again;
    ASSERT_TRUE(again.open(TransportKind::Tcp, port));
    Exchange(again, kZones, kEnd7);  // a new link starts logged out
}

TEST(PeerTcp, FreePortRefusesConnects) {
    const int port = FreeLoopbackPort();
    ASSERT_GT(port, 0);
    EXPECT_EQ(ConnectResult(std::to_string(port), 500), -ECONNREFUSED);
}

TEST(PeerPty, WritesNothingWhileNobodyHoldsThePort) {
    Options o = FastOptions(Family::Classic, TransportKind::Pty);
    PanelPeer peer;
    const std::string path = peer.start(o);
    ASSERT_FALSE(path.empty()) << peer.error();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // well past the start delay
    EXPECT_FALSE(peer.state().linkUp);
    RawClient client;
    ASSERT_TRUE(client.open(TransportKind::Pty, path));
    // One offer, after the start delay, and no stale bytes before it.
    const Bytes offer = Hex("0A 36 00 07 00 01 00 01 01 2A 4C");
    EXPECT_EQ(ToHex(client.read(offer.size(), 1000)), ToHex(offer));
    EXPECT_EQ(ToHex(client.readFor(50)), "");
}

TEST(PeerPty, HangUpEndsTheSessionUnlessKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "reset");
        Options o = X(TransportKind::Pty);
        o.resetOnHangup = !keep;
        PanelPeer peer;
        const std::string path = peer.start(o);
        RawClient client;
        ASSERT_TRUE(client.open(TransportKind::Pty, path));
        Exchange(client, kLogin, kAccepted);
        client.close();
        ASSERT_TRUE(Eventually(peer, [](const PanelState& s) { return !s.linkUp; }));
        EXPECT_EQ(peer.state().loggedIn, keep);
        ASSERT_TRUE(client.open(TransportKind::Pty, path));
        Exchange(client, kZones, keep ? kZone1 + " " + kEnd7 : kEnd7);
        EXPECT_EQ(peer.state().connections, 2);
    }
}

TEST(PeerViolations, CountsWhatThePcGetsWrong) {
    struct Case {
        const char* name;
        const char* bytes;
        Violations want;
        bool answered;
    };
    const Case cases[] = {
        {"sound", kInfo0, {}, true},
        {"bad CRC", "08 36 00 61 00 00 00 C0 89", {1, 0, 0, 0}, false},
        {"byte 2 not 0", "08 36 01 61 00 00 00 F7 B8", {0, 0, 1, 0}, true},
        {"INFO one byte too long", "09 36 00 61 00 00 00 00 14 EC", {0, 0, 0, 1}, true},
        {"garbage before a frame", "FF 00 08 36 00 61 00 00 00 C0 88", {0, 1, 0, 0}, true},
    };
    for (TransportKind transport : {TransportKind::Tcp, TransportKind::Pty}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            PanelPeer peer;
            RawClient client;
            ASSERT_TRUE(client.open(transport, peer.start(X(transport))));
            ASSERT_TRUE(client.send(Hex(c.bytes)));
            const Bytes reply = client.read(9, c.answered ? 1000 : 100);
            EXPECT_EQ(reply.size(), c.answered ? 9u : 0u);
            const Violations v = peer.violations();
            EXPECT_EQ(v.badCrc, c.want.badCrc);
            EXPECT_EQ(v.badSync, c.want.badSync);
            EXPECT_EQ(v.badByte2, c.want.badByte2);
            EXPECT_EQ(v.badLength, c.want.badLength);
        }
    }
}

TEST(PeerViolations, AHeadThatNeverCompletesIsGivenUp) {
    PanelPeer peer;
    RawClient client;
    ASSERT_TRUE(client.open(TransportKind::Tcp, peer.start(X(TransportKind::Tcp))));
    // 0xF0 0x36 looks like the head of a 241-byte frame; the INFO behind it is answered once
    // the head has waited too long (100 ms in FastOptions).
    ASSERT_TRUE(client.send(Hex("F0 36 08 36 00 61 00 00 00 C0 88")));
    EXPECT_EQ(ToHex(client.read(9, 1000)), kEnd0);
    EXPECT_EQ(peer.violations().badSync, 1);
}

}  // namespace
}  // namespace panel_peer
