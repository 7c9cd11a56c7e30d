#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "panel_peer/crc16.h"
#include "panel_peer/panel_peer.h"
#include "panel_peer/raw_client.h"

namespace panel_peer {
namespace {

// Requests as the PC sends them (session 7 unless named).
const char* const kInfo0 = "08 36 00 61 00 00 00 C0 88";
const char* const kInfo1 = "08 36 00 61 01 00 00 D0 A9";
const char* const kInfo7 = "08 36 00 61 07 00 00 B0 6F";
const char* const kLogin = "0F 36 00 51 00 00 00 01 02 03 04 05 06 00 D7 36";
const char* const kLoginWrong = "0F 36 00 51 00 00 00 01 02 03 04 05 07 00 D6 36";
const char* const kLogout1 = "08 36 00 52 01 00 00 80 6F";
const char* const kLogout7 = "08 36 00 52 07 00 00 E0 A9";
const char* const kSysVersion = "08 36 00 8B 07 00 00 4F 16";
const char* const kZones = "08 36 00 2E 07 00 00 AD 9D";
const char* const kZonesAdd = "08 36 00 2F 07 00 00 9E AC";
const char* const kSectors = "08 36 00 2D 07 00 00 F8 CE";
const char* const kOutputs = "08 36 00 29 07 00 00 34 0A";
const char* const kSystem = "08 36 00 80 07 00 00 93 EC";
const char* const kBypass300 = "0B 36 00 44 07 00 00 01 2C 01 3A 5D";
const char* const kInclude300 = "0B 36 00 44 07 00 00 01 2C 00 3A 5C";
const char* const kOutput7On = "0B 36 00 46 07 00 00 00 07 01 45 FF";
const char* const kArm12Ar = "0B 36 00 45 07 00 00 00 0C 02 A0 2E";
const char* const kArm3On = "0B 36 00 45 07 00 00 00 03 01 AF 2D";
const char* const kMemFrom1 = "0A 36 00 89 07 00 00 00 01 E2 8F";
const char* const kMemFrom999 = "0A 36 00 89 07 00 00 03 E7 E1 69";

// Replies.
const std::string kEnd0 = "08 36 00 54 00 00 00 3A E8";
const std::string kEnd1 = "08 36 00 54 01 00 00 2A C9";
const std::string kEnd7 = "08 36 00 54 07 00 00 4A 0F";
const std::string kAccepted = "0B 36 00 67 07 00 00 00 00 00 E0 1B " + kEnd7;
// Zones 1 to 10, all quiet.
const std::string kDefaultZones =
    "26 36 00 2E 07 00 00 00 01 00 00 02 00 00 03 00 00 04 00 00 05 00 00 06 00 00 07 00 00 08 00 00 09 00 "
    "00 0A 00 "
    "81 08";

constexpr int kQuietMs = 20;

class PanelXTest : public ::testing::TestWithParam<TransportKind> {
protected:
    void startPeer(const std::function<void(PanelState&)>& setup = {}) {
        Options o = FastOptions(Family::X, GetParam());
        if (setup) setup(o.panel);
        endpoint_ = peer_.start(o);
        ASSERT_FALSE(endpoint_.empty()) << peer_.error();
        ASSERT_TRUE(client_.open(GetParam(), endpoint_));
    }

    // The reply must be exactly these bytes: nothing missing, nothing after them.
    void exchange(const char* request, const std::string& reply) {
        const Bytes want = reply.empty() ? Bytes{} : Hex(reply.c_str());
        ASSERT_TRUE(client_.send(Hex(request)));
        const Bytes got = want.empty() ? Bytes{} : client_.read(want.size(), 2000);
        EXPECT_EQ(ToHex(got), ToHex(want)) << "request " << request;
        EXPECT_EQ(ToHex(client_.readFor(kQuietMs)), "") << "after request " << request;
    }

    void login() { exchange(kLogin, kAccepted); }

    PanelPeer peer_;
    RawClient client_;
    std::string endpoint_;
};

TEST_P(PanelXTest, OnLineAndOffLineTranscript) {
    startPeer([](PanelState& s) {
        s.nZones = 3;
        s.zoneStatus[1] = 0x01;
        s.zoneStatus[2] = 0x04;
        s.zoneStatus[3] = 0x81;
        s.sectors = {1, 2};
        s.sectorMode[2] = 0;
        s.nOutputs = 2;
        s.outputs[1] = 1;
    });
    exchange(kInfo0, kEnd0);
    // Before login everything but INFO and LOGIN gets an empty reply with the request's session byte.
    exchange(kZones, kEnd7);
    exchange(kLoginWrong, "0B 36 00 67 00 00 00 00 00 03 B1 35 " + kEnd0);
    exchange(kLogin, kAccepted);
    exchange(kSysVersion, "0A 36 00 8B 07 00 00 01 00 0E E6 " + kEnd7);
    exchange(kZones, "11 36 00 2E 07 00 00 00 01 01 00 02 04 00 03 81 C8 05 " + kEnd7);
    exchange(kZonesAdd, "11 36 00 2F 07 00 00 00 01 00 00 02 00 00 03 00 76 58 " + kEnd7);
    exchange(kSectors, "0E 36 00 2D 07 00 00 00 01 04 00 02 00 68 EE " + kEnd7);
    exchange(kOutputs, "0E 36 00 29 07 00 00 00 01 01 00 02 00 98 76 " + kEnd7);
    exchange(kSystem, "14 36 00 80 07 00 00 A0 00 00 00 00 00 00 FF 00 FF 00 00 DA 91 " + kEnd7);
    exchange(kInfo7, kEnd7);
    EXPECT_TRUE(peer_.state().loggedIn);

    // OFF LINE: the PC has dropped its session number and logs out with 1.
    exchange(kLogout1, kEnd1);
    for (int i = 0; i < 5; ++i) exchange(kInfo1, kEnd1);
    EXPECT_FALSE(peer_.state().loggedIn);
    EXPECT_EQ(peer_.violations().total(), 0);
}

// One reply each, from a fresh panel that has just accepted the login.
TEST_P(PanelXTest, RepliesMatchTheirExamples) {
    struct Case {
        const char* name;
        std::function<void(PanelState&)> setup;
        const char* request;
        std::string reply;
    };
    const Case cases[] = {
        {"version 1.0", {}, kSysVersion, "0A 36 00 8B 07 00 00 01 00 0E E6 " + kEnd7},
        {"version 0.5", [](PanelState& s) { s.versionHi = 0, s.versionLo = 5; }, kSysVersion,
         "0A 36 00 8B 07 00 00 00 05 0F E3 " + kEnd7},
        {"zone-add", [](PanelState& s) { s.nZones = 1, s.zoneAdd[1] = 0x01; }, kZonesAdd,
         "0B 36 00 2F 07 00 00 00 01 01 F2 5F " + kEnd7},
        {"system sample", [](PanelState& s) { s.systemRecords = Hex("A0 00 05 04 00 01 2C 30 07 FF 00 11"); },
         kSystem, "14 36 00 80 07 00 00 A0 00 05 04 00 01 2C 30 07 FF 00 11 12 84 " + kEnd7},
        {"one memory record", [](PanelState& s) { s.memory = DefaultMemory(1); }, kMemFrom1,
         "1A 36 00 89 07 00 00 0A 1E 1A 0C 1A 01 00 00 04 00 00 00 00 00 00 00 00 00 D1 B9 " + kEnd7},
        {"memory past its end", {}, kMemFrom999, kEnd7},
        {"no zones", [](PanelState& s) { s.nZones = 0; }, kZones, kEnd7},
        {"unknown code", {}, "08 36 00 33 07 00 00 D8 B2", kEnd7},
        {"unknown code, silent", [](PanelState& s) { s.unknownCodeSilent = true; },
         "08 36 00 33 07 00 00 D8 B2", ""},
        {"info while logged in", {}, kInfo7, kEnd7},
        {"logout, end", {}, kLogout7, kEnd7},
        {"logout, login 1", [](PanelState& s) { s.logoutMode = LogoutMode::Login1; }, kLogout7,
         "0B 36 00 67 07 00 00 00 00 01 E0 1A " + kEnd7},
        {"logout, silent", [](PanelState& s) { s.logoutMode = LogoutMode::Silent; }, kLogout7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startPeer(c.setup);
        login();
        exchange(c.request, c.reply);
        client_.close();
        peer_.stop();
    }
}

TEST_P(PanelXTest, ReplyHeaderBytesCanBeSet) {
    startPeer();
    login();
    peer_.update([](PanelState& s) { s.replyByte5 = 0x12, s.replyByte6 = 0x34; });
    exchange(kSysVersion, "0A 36 00 8B 07 12 34 01 00 1D 20 " + kEnd7);
}

TEST_P(PanelXTest, RefusedLoginCarriesTheRefusalResult) {
    startPeer([](PanelState& s) { s.refuseResult = 4; });
    exchange(kLoginWrong, "0B 36 00 67 00 00 00 00 00 04 B1 32 " + kEnd0);
    EXPECT_FALSE(peer_.state().loggedIn);
}

TEST_P(PanelXTest, CommandsChangeTheStateAndRefusalsDoNot) {
    startPeer();
    login();
    exchange(kBypass300, kEnd7);
    EXPECT_EQ(peer_.state().zoneStatus[300], 0x04);
    exchange(kInclude300, kEnd7);
    EXPECT_EQ(peer_.state().zoneStatus[300], 0x00);
    exchange(kOutput7On, kEnd7);
    EXPECT_EQ(peer_.state().outputs[7], 1);
    exchange(kArm12Ar, kEnd7);
    EXPECT_EQ(peer_.state().sectorMode[12], 2);

    ASSERT_TRUE(peer_.inject(Fault::refuseNext(CommandKind::Bypass)));
    exchange(kBypass300, "0A 36 00 64 07 00 00 01 2C 5E CE " + kEnd7);
    peer_.setOutput(7, 0);
    ASSERT_TRUE(peer_.inject(Fault::refuseNext(CommandKind::Output)));
    exchange(kOutput7On, "0A 36 00 66 07 00 00 00 07 B2 8D " + kEnd7);
    ASSERT_TRUE(peer_.inject(Fault::refuseNext(CommandKind::Arming)));
    exchange(kArm3On, "0A 36 00 65 07 00 00 00 03 29 55 " + kEnd7);
    const PanelState s = peer_.state();
    EXPECT_EQ(s.zoneStatus[300], 0x00);
    EXPECT_EQ(s.outputs[7], 0);
    EXPECT_EQ(s.sectorMode[3], 4);
    // A refusal is used once.
    exchange(kBypass300, kEnd7);
}

// Reads a burst of `frames` reply frames plus the end frame and checks its shape.
struct Burst {
    std::vector<Bytes> frames;
    Bytes data;  // the reply frames' data, back to back
};

Burst ReadBurst(RawClient& client, std::size_t replyFrames) {
    Burst burst;
    for (std::size_t i = 0; i <= replyFrames; ++i) {
        Bytes head = client.read(1, 2000);
        if (head.empty()) break;
        Bytes rest = client.read(head[0], 2000);
        head.insert(head.end(), rest.begin(), rest.end());
        burst.frames.push_back(head);
        if (i < replyFrames && head.size() > 9)
            burst.data.insert(burst.data.end(), head.begin() + 7, head.end() - 2);
    }
    return burst;
}

void ExpectShape(const Burst& burst, std::uint8_t code, const std::vector<std::size_t>& lengths) {
    ASSERT_EQ(burst.frames.size(), lengths.size() + 1);
    for (std::size_t i = 0; i < burst.frames.size(); ++i) {
        const Bytes& f = burst.frames[i];
        const bool end = i == lengths.size();
        ASSERT_GE(f.size(), 9u);
        EXPECT_EQ(f[0], end ? 8 : lengths[i]) << "frame " << i;
        EXPECT_EQ(f[3], end ? 0x54 : code) << "frame " << i;
        EXPECT_EQ((Bytes{f[1], f[2], f[4], f[5], f[6]}), (Bytes{0x36, 0x00, 0x07, 0x00, 0x00}))
            << "frame " << i;
        const std::uint16_t crc = Crc16(f.data(), f.size() - 2);
        EXPECT_EQ(f[f.size() - 2] << 8 | f[f.size() - 1], crc) << "frame " << i;
    }
}

TEST_P(PanelXTest, LongRepliesSpreadWholeRecordsOverFrames) {
    startPeer([](PanelState& s) {
        s.nZones = 700;
        for (int z = 1; z <= 700; ++z) s.zoneStatus[z] = static_cast<std::uint8_t>(z);
        // 25 central records of 12 bytes: 20 fit into one frame's 247 bytes.
        s.systemRecords.clear();
        for (int i = 0; i < 25; ++i) {
            Bytes r = QuietSystemRecords();
            r[11] = static_cast<std::uint8_t>(i);
            s.systemRecords.insert(s.systemRecords.end(), r.begin(), r.end());
        }
    });
    login();

    ASSERT_TRUE(client_.send(Hex(kZones)));
    Burst zones = ReadBurst(client_, 9);
    std::vector<std::size_t> lengths(8, 8 + 246);
    lengths.push_back(8 + 44 * 3);
    ExpectShape(zones, 0x2E, lengths);
    ASSERT_EQ(zones.data.size(), 2100u);
    for (int z = 1; z <= 700; ++z) {
        const std::size_t at = (z - 1) * 3;
        EXPECT_EQ((Bytes{zones.data[at], zones.data[at + 1], zones.data[at + 2]}),
                  (Bytes{static_cast<std::uint8_t>(z >> 8), static_cast<std::uint8_t>(z),
                         static_cast<std::uint8_t>(z)}));
    }

    ASSERT_TRUE(client_.send(Hex(kMemFrom1)));
    Burst memory = ReadBurst(client_, 2);
    ExpectShape(memory, 0x89, {8 + 13 * 18, 8 + 7 * 18});
    const auto records = DefaultMemory(30);
    for (std::size_t k = 0; k < 20; ++k)
        EXPECT_EQ(Bytes(memory.data.begin() + k * 18, memory.data.begin() + (k + 1) * 18),
                  Bytes(records[k].begin(), records[k].end()));

    ASSERT_TRUE(client_.send(Hex(kSystem)));
    Burst system = ReadBurst(client_, 2);
    ExpectShape(system, 0x80, {8 + 20 * 12, 8 + 5 * 12});
    EXPECT_EQ(system.data, peer_.state().systemRecords);
    EXPECT_EQ(ToHex(client_.readFor(kQuietMs)), "");
}

TEST_P(PanelXTest, AnswersEveryRequestOfOneRead) {
    startPeer();
    // Two requests in one segment, and a status request before the version was asked.
    exchange((std::string(kInfo0) + " " + kInfo0).c_str(), kEnd0 + " " + kEnd0);
    login();
    exchange((std::string(kZones) + " " + kZones).c_str(),
             kDefaultZones + " " + kEnd7 + " " + kDefaultZones + " " + kEnd7);
}

TEST_P(PanelXTest, SessionStepGivesEachLoginTheNextSession) {
    startPeer([](PanelState& s) { s.sessionStep = true; });
    login();
    exchange(kLogout7, kEnd7);
    exchange(kLogin, "0B 36 00 67 08 00 00 00 00 00 34 F5 08 36 00 54 08 00 00 BB E0");
    EXPECT_EQ(peer_.state().currentSession, 8);
}

TEST_P(PanelXTest, LogsEveryFrameAndFlagsForeignSessions) {
    startPeer();
    login();
    const std::size_t from = peer_.logSize();
    // Answered all the same, with the panel's own session.
    exchange("08 36 00 2E 05 00 00 8D DF", kDefaultZones + " " + kEnd7);
    exchange(kLogout1, kEnd1);
    exchange(kInfo1, kEnd1);

    const std::vector<LogEntry> log = peer_.log(from);
    std::vector<std::string> seen;
    for (const LogEntry& e : log)
        seen.push_back((e.direction == Direction::FromPc ? "pc " : "panel ") + e.decoded +
                       (e.sessionMismatch ? " mismatch" : ""));
    const std::vector<std::string> want = {
        "pc TP_ASK_STATO_ZONE mismatch", "panel AGE_ZONE", "panel AGE_FINE_PACCHETTO", "pc TP_CMD_LOGOUT",
        "panel AGE_FINE_PACCHETTO",      "pc TP_CMD_INFO", "panel AGE_FINE_PACCHETTO",
    };
    EXPECT_EQ(seen, want);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].bytes, Hex("08 36 00 2E 05 00 00 8D DF"));
    for (std::size_t i = 1; i < log.size(); ++i) EXPECT_LE(log[i - 1].time, log[i].time);
    EXPECT_TRUE(peer_.waitForRequest(0x61, std::chrono::milliseconds(0), from).has_value());
    EXPECT_FALSE(peer_.waitForRequest(0x80, std::chrono::milliseconds(10), from).has_value());
}

INSTANTIATE_TEST_SUITE_P(BothTransports, PanelXTest,
                         ::testing::Values(TransportKind::Tcp, TransportKind::Pty),
                         [](const auto& caso) { return caso.param == TransportKind::Tcp ? "Tcp" : "Pty"; });

}  // namespace
}  // namespace panel_peer
