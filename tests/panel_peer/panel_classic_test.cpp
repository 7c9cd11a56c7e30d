#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "panel_peer/panel_peer.h"
#include "panel_peer/raw_client.h"

namespace panel_peer {
namespace {

// The PC's answers.
const char* const kIdle = "08 36 00 07 00 00 00 61 04";
const char* const kProtVers = "0A 36 00 07 00 01 00 01 01 2A 4C";
const char* const kLogin = "0F 36 00 02 00 14 00 01 02 03 04 05 06 02 00 EA";
const char* const kLoginSa1 = "0F 36 00 02 00 14 00 01 02 03 04 05 06 01 00 E9";
const char* const kLoginWrong = "0F 36 00 02 00 14 00 01 02 03 04 05 07 02 01 EA";
const char* const kLogout = "0F 36 00 02 00 14 00 00 00 00 00 00 00 00 84 E0";
const char* const kAskZones = "08 36 00 06 00 01 00 53 35";
const char* const kAskBypass = "08 36 00 06 00 03 00 51 35";
const char* const kAskTamper = "08 36 00 06 00 02 00 50 35";
const char* const kAskSectors = "08 36 00 06 00 05 00 57 35";
const char* const kAskOutputs = "08 36 00 06 00 06 00 54 35";
const char* const kAskRelays = "08 36 00 06 00 07 00 55 35";
const char* const kAskSirens = "08 36 00 06 00 08 00 5A 35";
const char* const kBypassSet1 = "09 36 00 02 00 03 08 00 EE B4";
const char* const kBypassClear1 = "09 36 00 02 00 03 06 00 E0 B4";
const char* const kOutputSet1 = "09 36 00 02 00 06 08 00 BE 11";
const char* const kArm2Off = "0A 36 00 02 00 05 00 02 00 59 CC";
const char* const kArm1On = "0A 36 00 02 00 05 00 01 01 5A CD";

// The panel's messages.
const char* const kSelIdle = "08 36 00 07 00 00 00 61 04";
const char* const kOffer11 = "0A 36 00 07 00 01 00 01 01 2A 4C";
const char* const kOfferMulti = "0E 36 00 07 00 01 00 FF FF 01 00 01 01 91 1A";
const char* const kOfferB1 = "0A 36 00 07 00 01 00 0B 01 20 4C";
const char* const kLoginAccepted = "09 36 00 01 00 14 00 00 DD 32";
const char* const kLoginRefused = "08 36 00 03 00 14 00 B9 C0";
const char* const kNoBypass = "13 36 00 01 00 03 04 00 00 00 00 00 00 00 00 00 00 00 1B B5";

class PanelClassicTest : public ::testing::TestWithParam<TransportKind> {
protected:
    void startPeer(const std::function<void(PanelState&)>& setup = {}, int answerTimeoutMs = 1000) {
        Options o = FastOptions(Family::Classic, GetParam());
        o.timing.answerTimeoutMs = answerTimeoutMs;
        if (setup) setup(o.panel);
        const std::string endpoint = peer_.start(o);
        ASSERT_FALSE(endpoint.empty()) << peer_.error();
        ASSERT_TRUE(client_.open(GetParam(), endpoint));
    }

    // The panel's next message is exactly this, and it then waits for the answer.
    void expectMessage(const char* frame) {
        const Bytes want = Hex(frame);
        EXPECT_EQ(ToHex(client_.read(want.size(), 2000)), ToHex(want));
        EXPECT_EQ(ToHex(client_.readFor(20)), "") << "after " << frame;
    }

    void step(const char* answer, const char* next) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(client_.send(Hex(answer)));
        expectMessage(next);
    }

    void loginFromTheOffer() {
        expectMessage(kOffer11);
        step(kLogin, kLoginAccepted);
    }

    PanelPeer peer_;
    RawClient client_;
};

TEST_P(PanelClassicTest, LoginCycleCommandsAndLogout) {
    startPeer([](PanelState& s) {
        s.zoneStatus[1] = 0x01;
        s.zoneStatus[3] = 0x01;
    });
    loginFromTheOffer();
    step(kIdle, kSelIdle);
    step(kAskZones, "13 36 00 01 00 01 04 05 00 00 00 00 00 00 00 00 00 00 CC CA");
    step(kAskBypass, kNoBypass);
    step(kAskTamper, "13 36 00 01 00 02 04 00 00 00 00 00 00 00 00 00 00 00 C3 FC");
    step(kAskSectors, "12 36 00 01 00 05 00 00 00 01 00 02 00 03 00 04 00 AC 7E");
    step(kAskOutputs, "0D 36 00 01 00 06 04 00 00 00 00 00 1D 5D");
    step(kAskRelays, "09 36 00 01 00 07 04 00 FB 60");
    step(kAskSirens, "09 36 00 01 00 08 04 00 0A 8F");

    step(kBypassSet1, "09 36 00 01 00 03 08 00 B7 E4");
    EXPECT_EQ(peer_.state().zoneStatus[1], 0x05);
    step(kBypassClear1, "09 36 00 01 00 03 06 00 B9 E4");
    EXPECT_EQ(peer_.state().zoneStatus[1], 0x01);
    step(kOutputSet1, "09 36 00 01 00 06 08 00 E7 41");
    EXPECT_EQ(peer_.state().outputs[1], 1);
    peer_.setSector(2, 1);
    step(kArm2Off, "0A 36 00 01 00 05 00 01 00 C1 10");
    EXPECT_EQ(peer_.state().classicSectors[2], 0);

    step(kLogout, kOffer11);
    EXPECT_FALSE(peer_.state().classicLoggedIn);
    step(kProtVers, kOffer11);
    const PanelState s = peer_.state();
    EXPECT_EQ(s.classicMisses, 0);
    EXPECT_EQ(peer_.violations().total(), 0);
}

TEST_P(PanelClassicTest, OffersAndLogins) {
    struct Case {
        const char* name;
        std::function<void(PanelState&)> setup;
        const char* offer;
        const char* answer;
        const char* next;
        bool loggedIn;
    };
    const Case cases[] = {
        {"multi offer", [](PanelState& s) { s.offerMode = OfferMode::Multi; }, kOfferMulti, kProtVers,
         kOffer11, false},
        {"offer without 11, idle answer", [](PanelState& s) { s.offerMode = OfferMode::No11; }, kOfferB1,
         kIdle, kOfferB1, false},
        {"wrong code", {}, kOffer11, kLoginWrong, kLoginRefused, false},
        {"associated sectors differ", [](PanelState& s) { s.assocSectors = 0x01; }, kOffer11, kLogin,
         kLoginRefused, false},
        {"associated sectors match", [](PanelState& s) { s.assocSectors = 0x01; }, kOffer11, kLoginSa1,
         kLoginAccepted, true},
        {"user number", [](PanelState& s) { s.userNumber = 4; }, kOffer11, kLogin,
         "09 36 00 01 00 14 00 04 DD 36", true},
        // The logout is a login with code 000000.
        {"code 000000 takes the logout", [](PanelState& s) { s.code = "000000"; }, kOffer11, kLogout,
         kLoginAccepted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startPeer(c.setup);
        expectMessage(c.offer);
        step(c.answer, c.next);
        EXPECT_EQ(peer_.state().classicLoggedIn, c.loggedIn);
        client_.close();
        peer_.stop();
    }
}

TEST_P(PanelClassicTest, OffersAgainEveryFewIdlesWhileLoggedOut) {
    startPeer([](PanelState& s) { s.offerEvery = 3; });
    expectMessage(kOffer11);
    step(kIdle, kSelIdle);
    step(kIdle, kSelIdle);
    step(kIdle, kOffer11);
}

TEST_P(PanelClassicTest, RefusesCommandsWhenTold) {
    struct Case {
        CommandKind kind;
        int reason;
        const char* command;
        const char* refusal;
    };
    const Case cases[] = {
        {CommandKind::Bypass, 128, kBypassSet1, "09 36 00 03 00 03 00 00 D1 84"},
        {CommandKind::Output, 128, kOutputSet1, "09 36 00 03 00 06 00 00 81 21"},
        {CommandKind::Arming, 128, kArm1On, "0A 36 00 03 00 05 00 01 80 2C F8"},
        {CommandKind::Arming, 129, kArm1On, "0A 36 00 03 00 05 00 01 81 2C F9"},
    };
    startPeer();
    loginFromTheOffer();
    for (const Case& c : cases) {
        ASSERT_TRUE(peer_.inject(Fault::refuseNext(c.kind, c.reason)));
        step(c.command, c.refusal);
        step(kIdle, kSelIdle);
    }
    const PanelState s = peer_.state();
    EXPECT_EQ(s.zoneStatus[1], 0);
    EXPECT_EQ(s.outputs[1], 0);
    EXPECT_EQ(s.classicSectors[1], 0);
}

TEST_P(PanelClassicTest, ReportsRelaysSirensAndTamperOutput) {
    startPeer();
    peer_.classicSetRelay(1, true);
    peer_.classicSetRelay(5, true);
    peer_.classicSetSiren(1, true);
    peer_.classicSetTamperOutput(true);
    peer_.setSector(2, 2);
    loginFromTheOffer();
    step(kAskRelays, "09 36 00 01 00 07 04 11 FB 71");
    step(kAskSirens, "09 36 00 01 00 08 04 02 0A 8D");  // siren m is bit m
    step("08 36 00 06 00 09 00 5B 35", "09 36 00 01 00 09 04 02 1A AC");
    step(kAskSectors, "12 36 00 01 00 05 00 00 00 01 02 02 00 03 00 04 00 E8 FD");
}

TEST_P(PanelClassicTest, SendsQueuedMessagesAfterAnIdleAnswer) {
    startPeer();
    loginFromTheOffer();
    peer_.queueClassic(Hex("01 00 01 04 00 00 00 00 00 00 00 00 00 00 80"));
    peer_.queueClassicState(3);
    peer_.setZone(1, 0x04);
    // Not after a state answer: only an idle answer lets a spontaneous message out.
    step(kAskOutputs, "0D 36 00 01 00 06 04 00 00 00 00 00 1D 5D");
    step(kIdle, "13 36 00 01 00 01 04 00 00 00 00 00 00 00 00 00 00 80 BB 86");
    step(kIdle, "13 36 00 01 00 03 04 01 00 00 00 00 00 00 00 00 00 00 F0 96");
    step(kIdle, kSelIdle);
}

TEST_P(PanelClassicTest, ResendsAMessageThatGotNoAnswer) {
    startPeer({}, 300);
    expectMessage(kOffer11);
    const Bytes again = client_.read(Hex(kOffer11).size(), 1500);
    EXPECT_EQ(ToHex(again), ToHex(Hex(kOffer11)));
    EXPECT_EQ(peer_.state().classicMisses, 1);
    step(kLogin, kLoginAccepted);
    // A second answer to the same message is logged but not taken.
    ASSERT_TRUE(client_.send(Hex((std::string(kIdle) + " " + kIdle).c_str())));
    expectMessage(kSelIdle);
    const auto unexpected = peer_.waitFor([](const LogEntry& e) { return e.note == "unexpected"; },
                                          std::chrono::milliseconds(500));
    EXPECT_TRUE(unexpected.has_value());
}

INSTANTIATE_TEST_SUITE_P(BothTransports, PanelClassicTest,
                         ::testing::Values(TransportKind::Tcp, TransportKind::Pty),
                         [](const auto& caso) { return caso.param == TransportKind::Tcp ? "Tcp" : "Pty"; });

}  // namespace
}  // namespace panel_peer
