#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "panel_peer/panel_peer.h"
#include "panel_peer/raw_client.h"

namespace panel_peer {
namespace {

const char* const kInfo0 = "08 36 00 61 00 00 00 C0 88";
const char* const kLogin = "0F 36 00 51 00 00 00 01 02 03 04 05 06 00 D7 36";
const char* const kSysVersion = "08 36 00 8B 07 00 00 4F 16";
const char* const kZones = "08 36 00 2E 07 00 00 AD 9D";
const char* const kBypass300 = "0B 36 00 44 07 00 00 01 2C 01 3A 5D";
const char* const kOutput7On = "0B 36 00 46 07 00 00 00 07 01 45 FF";
const char* const kArm12Ar = "0B 36 00 45 07 00 00 00 0C 02 A0 2E";
const char* const kMemFrom1 = "0A 36 00 89 07 00 00 00 01 E2 8F";

const std::string kEnd0 = "08 36 00 54 00 00 00 3A E8";
const std::string kEnd7 = "08 36 00 54 07 00 00 4A 0F";
const std::string kVersion = "0A 36 00 8B 07 00 00 01 00 0E E6";
const std::string kZone1Open = "0B 36 00 2E 07 00 00 00 01 01 58 0E";

class PeerFaultTest : public ::testing::TestWithParam<TransportKind> {
protected:
    void startPeer(Family family = Family::X, const std::function<void(Options&)>& tweak = {}) {
        Options o = FastOptions(family, GetParam());
        o.panel.nZones = 1;
        o.panel.zoneStatus[1] = 0x01;
        if (tweak) tweak(o);
        endpoint_ = peer_.start(o);
        ASSERT_FALSE(endpoint_.empty()) << peer_.error();
        ASSERT_TRUE(client_.open(GetParam(), endpoint_));
    }

    void exchange(const char* request, const std::string& reply) {
        const Bytes want = reply.empty() ? Bytes{} : Hex(reply.c_str());
        ASSERT_TRUE(client_.send(Hex(request)));
        const Bytes got = want.empty() ? Bytes{} : client_.read(want.size(), 2000);
        EXPECT_EQ(ToHex(got), ToHex(want)) << "request " << request;
        EXPECT_EQ(ToHex(client_.readFor(20)), "") << "after request " << request;
    }

    void login() { exchange(kLogin, "0B 36 00 67 07 00 00 00 00 00 E0 1B " + kEnd7); }

    // Reads whole frames up to and including the end frame of a protocol X burst.
    std::vector<Bytes> readBurst() {
        std::vector<Bytes> frames;
        for (;;) {
            Bytes f = client_.read(1, 2000);
            if (f.empty()) return frames;
            const Bytes rest = client_.read(f[0], 2000);
            f.insert(f.end(), rest.begin(), rest.end());
            frames.push_back(f);
            if (f.size() > 3 && f[3] == 0x54) return frames;
        }
    }

    PanelPeer peer_;
    RawClient client_;
    std::string endpoint_;
};

TEST_P(PeerFaultTest, SilentStopsAnswering) {
    startPeer();
    ASSERT_TRUE(peer_.inject(Fault::silent(FaultMode::On)));
    exchange(kInfo0, "");
    exchange(kLogin, "");
    EXPECT_FALSE(peer_.state().loggedIn);  // a silent panel hears nothing either
    ASSERT_TRUE(peer_.inject(Fault::silent(FaultMode::Off)));
    exchange(kInfo0, kEnd0);
    ASSERT_TRUE(peer_.inject(Fault::silent(FaultMode::Once)));
    exchange(kInfo0, "");
    exchange(kInfo0, kEnd0);
}

TEST_P(PeerFaultTest, IgnoredCommandsGetTheirEndFrameAndChangeNothing) {
    startPeer();
    login();
    for (CommandKind kind : {CommandKind::Bypass, CommandKind::Output, CommandKind::Arming})
        ASSERT_TRUE(peer_.inject(Fault::ignoreCommand(kind)));
    for (int round = 0; round < 2; ++round) {  // it stays on
        exchange(kBypass300, kEnd7);
        exchange(kOutput7On, kEnd7);
        exchange(kArm12Ar, kEnd7);
    }
    PanelState s = peer_.state();
    EXPECT_EQ(s.zoneStatus[300], 0);
    EXPECT_EQ(s.outputs[7], 0);
    EXPECT_EQ(s.sectorMode[12], 4);
    ASSERT_TRUE(peer_.inject(Fault::ignoreCommand(CommandKind::Bypass, FaultMode::Off)));
    exchange(kBypass300, kEnd7);
    EXPECT_EQ(peer_.state().zoneStatus[300], 0x04);
}

TEST_P(PeerFaultTest, ForcedLoginResultCarriesItsSessionByte) {
    startPeer();
    ASSERT_TRUE(peer_.inject(Fault::loginResult(2, 5)));
    exchange(kLogin, "0B 36 00 67 05 00 00 00 00 02 0D 71 08 36 00 54 05 00 00 6A 4D");
    EXPECT_FALSE(peer_.state().loggedIn);
    login();  // used once
}

TEST_P(PeerFaultTest, PanelEndsTheSessionOnItsOwn) {
    startPeer();
    login();
    ASSERT_TRUE(peer_.inject(Fault::panelEndsSession()));
    const Bytes want = Hex(("0B 36 00 67 07 00 00 00 00 01 E0 1A " + kEnd7).c_str());
    EXPECT_EQ(ToHex(client_.read(want.size(), 1000)), ToHex(want));
    EXPECT_FALSE(peer_.state().loggedIn);
    exchange(kZones, kEnd7);
}

TEST_P(PeerFaultTest, ShapesTheNextBurst) {
    struct Case {
        const char* name;
        Fault fault;
        const char* request;
        std::string reply;
    };
    const Case cases[] = {
        {"wrong session", Fault::wrongSession(), kZones,
         "0B 36 00 2E 08 00 00 00 01 01 8C E0 08 36 00 54 08 00 00 BB E0"},
        {"bad CRC high", Fault::badCrc(false), kSysVersion, "0A 36 00 8B 07 00 00 01 00 F1 E6 " + kEnd7},
        {"bad CRC low", Fault::badCrc(true), kSysVersion, "0A 36 00 8B 07 00 00 01 00 0E 19 " + kEnd7},
        {"unknown code frame", Fault::unknownCodeFrame(), kZones,
         kZone1Open + " 0B 36 00 70 07 00 00 00 01 00 82 95 " + kEnd7},
        {"unknown code frame in an empty reply", Fault::unknownCodeFrame(), kInfo0,
         "0B 36 00 70 00 00 00 00 01 00 D3 B8 " + kEnd0},
        {"noise, short length", Fault::noise({0x05, 0x36}), kZones, "05 36 " + kZone1Open + " " + kEnd7},
        {"noise, stray bytes", Fault::noise({0xFF, 0x00, 0x13}), kInfo0, "FF 00 13 " + kEnd0},
        {"two end frames", Fault::endOnlyBurst(), kInfo0, kEnd0 + " " + kEnd0},
    };
    startPeer();
    login();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(peer_.inject(c.fault));
        exchange(c.request, c.reply);
    }
    // Every one was used once: the replies are plain again.
    exchange(kZones, kZone1Open + " " + kEnd7);
    exchange(kInfo0, kEnd0);
}

TEST_P(PeerFaultTest, EndOnlyBurstWaitsForAnEmptyReply) {
    startPeer();
    login();
    ASSERT_TRUE(peer_.inject(Fault::endOnlyBurst()));
    exchange(kSysVersion, kVersion + " " + kEnd7);
    exchange(kInfo0, kEnd0 + " " + kEnd0);
}

TEST_P(PeerFaultTest, SplitBurstWritesTheRestLater) {
    startPeer();
    login();
    ASSERT_TRUE(peer_.inject(Fault::splitBurst(300)));
    ASSERT_TRUE(client_.send(Hex(kZones)));
    const Bytes whole = Hex((kZone1Open + " " + kEnd7).c_str());
    const std::size_t half = whole.size() / 2;
    const Bytes first = client_.read(half, 1000);
    EXPECT_EQ(ToHex(first), ToHex(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(half))));
    EXPECT_EQ(ToHex(client_.readFor(60)), "");  // the gap
    const Bytes rest = client_.read(whole.size() - half, 1000);
    EXPECT_EQ(ToHex(rest), ToHex(Bytes(whole.begin() + static_cast<std::ptrdiff_t>(half), whole.end())));
    // A reply asked for during the gap comes after the rest.
    exchange(kSysVersion, kVersion + " " + kEnd7);
}

TEST_P(PeerFaultTest, OversizeBurstPassesThePcBuffer) {
    startPeer(Family::X, [](Options& o) {
        o.panel.nZones = 10;
        o.panel.memory = DefaultMemory(2000);
        o.panel.memCount = 2000;
    });
    login();
    // Without the fault a burst stays within the PC's buffer.
    ASSERT_TRUE(client_.send(Hex(kMemFrom1)));
    std::size_t data = 0;
    for (const Bytes& f : readBurst()) data += f[3] == 0x54 ? 0 : f.size() - 9;
    EXPECT_LE(data, 19993u);
    EXPECT_GT(data, 19993u - 18);

    ASSERT_TRUE(peer_.inject(Fault::oversize()));
    ASSERT_TRUE(client_.send(Hex(kZones)));
    const std::vector<Bytes> frames = readBurst();
    data = 0;
    for (const Bytes& f : frames) {
        EXPECT_LE(f.size(), 256u);
        if (f[3] != 0x54) data += f.size() - 9;
    }
    EXPECT_GT(data, 20000u);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), Hex(kEnd7.c_str()));
}

TEST_P(PeerFaultTest, DropConnectionEndsTheLinkAndTheSession) {
    const std::string link = ::testing::TempDir() + "panel_peer_link_" + std::to_string(::getpid());
    startPeer(Family::X, [&](Options& o) {
        if (GetParam() == TransportKind::Pty) o.ptyLink = link;
    });
    login();
    ASSERT_TRUE(peer_.inject(Fault::dropConnection()));
    EXPECT_TRUE(client_.seesClose(200));
    EXPECT_FALSE(peer_.state().loggedIn);
    // The PC opens the link again where it knows it.
    client_.close();
    ASSERT_TRUE(client_.open(GetParam(), endpoint_));
    exchange(kZones, kEnd7);
    login();
    EXPECT_EQ(peer_.endpoint(), endpoint_);
}

TEST_P(PeerFaultTest, ClassicSilentAndTwoMessagesInOneRead) {
    startPeer(Family::Classic, [](Options& o) { o.timing.answerTimeoutMs = 300; });
    const Bytes offer = Hex("0A 36 00 07 00 01 00 01 01 2A 4C");
    const Bytes idle = Hex("08 36 00 07 00 00 00 61 04");
    EXPECT_EQ(ToHex(client_.read(offer.size(), 1000)), ToHex(offer));
    ASSERT_TRUE(client_.send(Hex("0F 36 00 02 00 14 00 01 02 03 04 05 06 02 00 EA")));
    const Bytes accepted = Hex("09 36 00 01 00 14 00 00 DD 32");
    EXPECT_EQ(ToHex(client_.read(accepted.size(), 1000)), ToHex(accepted));

    ASSERT_TRUE(peer_.inject(Fault::silent(FaultMode::On)));
    ASSERT_TRUE(client_.send(idle));
    EXPECT_EQ(ToHex(client_.readFor(400)), "");  // longer than the answer time-out
    ASSERT_TRUE(peer_.inject(Fault::twoMessagesOneRead()));
    ASSERT_TRUE(peer_.inject(Fault::silent(FaultMode::Off)));
    // The held message comes, with a second one in the same write; one answer is enough.
    EXPECT_EQ(ToHex(client_.read(2 * idle.size(), 1000)), ToHex(idle) + " " + ToHex(idle));
    ASSERT_TRUE(client_.send(idle));
    EXPECT_EQ(ToHex(client_.read(idle.size(), 1000)), ToHex(idle));
    EXPECT_EQ(ToHex(client_.readFor(30)), "");
    EXPECT_EQ(peer_.state().classicMisses, 0);
}

TEST_P(PeerFaultTest, ClassicIgnoredCommandReportsTheUnchangedState) {
    startPeer(Family::Classic);
    client_.read(11, 1000);  // the offer
    ASSERT_TRUE(client_.send(Hex("0F 36 00 02 00 14 00 01 02 03 04 05 06 02 00 EA")));
    client_.read(10, 1000);
    ASSERT_TRUE(peer_.inject(Fault::ignoreCommand(CommandKind::Bypass, FaultMode::Once)));
    ASSERT_TRUE(client_.send(Hex("09 36 00 02 00 03 08 00 EE B4")));
    const Bytes none = Hex("13 36 00 01 00 03 04 00 00 00 00 00 00 00 00 00 00 00 1B B5");
    EXPECT_EQ(ToHex(client_.read(none.size(), 1000)), ToHex(none));
    EXPECT_EQ(peer_.state().zoneStatus[1] & 0x04, 0);
}

INSTANTIATE_TEST_SUITE_P(BothTransports, PeerFaultTest,
                         ::testing::Values(TransportKind::Tcp, TransportKind::Pty),
                         [](const auto& caso) { return caso.param == TransportKind::Tcp ? "Tcp" : "Pty"; });

}  // namespace
}  // namespace panel_peer
