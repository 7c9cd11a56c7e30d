#include <gtest/gtest.h>

#include <string>

#include "panel_peer/crc16.h"
#include "panel_peer/frame_builder.h"
#include "panel_peer/frame_hunter.h"
#include "panel_peer/raw_client.h"

namespace panel_peer {
namespace {

TEST(PeerCrc, KnownValues) {
    struct Case {
        std::string input;
        std::uint16_t crc;
    };
    const Case cases[] = {
        {"abc", 0xD278},
        {"123456789", 0xA69D},  // not 0x29B1: the message bits are shifted in, no zeros appended
        {std::string("\x08\x36\x00\x61\x00\x00\x00", 7), 0xC088},
    };
    for (const Case& c : cases) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(c.input.data());
        EXPECT_EQ(Crc16(data, c.input.size()), c.crc) << c.input;
    }
}

TEST(PeerFrame, BuildsTheWireFrames) {
    EXPECT_EQ(BuildFrame({0x61, 0x00, 0x00, 0x00}), Hex("08 36 00 61 00 00 00 C0 88"));
    EXPECT_EQ(XEndFrame(7), Hex("08 36 00 54 07 00 00 4A 0F"));
    EXPECT_EQ(XFrame(0x67, 7, {0, 0, 0}), Hex("0B 36 00 67 07 00 00 00 00 00 E0 1B"));
    EXPECT_EQ(BuildFrame({0x07, 0, 0x01, 0, 0x01, 0x01}), Hex("0A 36 00 07 00 01 00 01 01 2A 4C"));
    EXPECT_TRUE(FrameIsSound(Hex("08 36 00 54 00 00 00 3A E8")));
    EXPECT_FALSE(FrameIsSound(Hex("08 36 00 54 00 00 00 3A E9")));
    EXPECT_FALSE(FrameIsSound(Hex("09 36 00 54 00 00 00 3A E8")));
}

TEST(PeerHex, ReadsSpacedAndRunTogether) {
    Bytes b;
    ASSERT_TRUE(ParseHex("08 36 0 ff", b));
    EXPECT_EQ(b, (Bytes{0x08, 0x36, 0x00, 0xFF}));
    ASSERT_TRUE(ParseHex("0836 00", b));
    EXPECT_EQ(b, (Bytes{0x08, 0x36, 0x00}));
    EXPECT_FALSE(ParseHex("083", b));
    EXPECT_FALSE(ParseHex("zz", b));
    EXPECT_EQ(ToHex({0x08, 0xAB}), "08 AB");
    EXPECT_EQ(ToHex({0x08, 0xAB}, false), "08AB");
}

// The hunter as the peer meets the PC's bytes: frames split over reads, several in one read,
// bytes before a frame.
TEST(PeerFrameHunter, CutsFramesFromReads) {
    const char* info = "08 36 00 61 00 00 00 C0 88";
    const char* zones = "08 36 00 2E 07 00 00 AD 9D";
    struct Case {
        const char* name;
        std::vector<std::string> reads;
        std::vector<std::string> frames;  // the good ones, in order
        int badFrames;
        int syncErrors;
    };
    const Case cases[] = {
        {"one frame", {info}, {info}, 0, 0},
        {"two frames in one read", {std::string(info) + " " + zones}, {info, zones}, 0, 0},
        {"split over three reads", {"08 36", "00 61 00 00", "00 C0 88"}, {info}, 0, 0},
        {"garbage before", {std::string("FF 00 13 ") + info}, {info}, 0, 1},
        {"length below 8", {std::string("05 36 ") + info}, {info}, 0, 1},
        {"length not followed by 0x36", {std::string("09 35 ") + info}, {info}, 0, 1},
        {"bad CRC, then a good frame", {std::string("08 36 00 61 00 00 00 C0 89 ") + zones}, {zones}, 1, 0},
    };
    for (const Case& c : cases) {
        FrameHunter hunter;
        std::vector<RxFrame> got;
        for (const std::string& read : c.reads) {
            const Bytes b = Hex(read.c_str());
            for (auto& f : hunter.feed(b.data(), b.size())) got.push_back(f);
        }
        std::vector<std::string> good;
        int bad = 0;
        for (const RxFrame& f : got) {
            if (f.crcGood)
                good.push_back(ToHex(f.bytes));
            else
                ++bad;
        }
        EXPECT_EQ(good, c.frames) << c.name;
        EXPECT_EQ(bad, c.badFrames) << c.name;
        EXPECT_EQ(hunter.syncErrors(), c.syncErrors) << c.name;
        EXPECT_FALSE(hunter.hasPartial()) << c.name;
    }
}

TEST(PeerFrameHunter, GivesUpAStaleHead) {
    // A stray length of 0xF0 would wait for 241 bytes; the real frame behind it comes out
    // once the head is given up.
    FrameHunter hunter;
    const Bytes b = Hex("F0 36 08 36 00 61 00 00 00 C0 88");
    EXPECT_TRUE(hunter.feed(b.data(), b.size()).empty());
    EXPECT_TRUE(hunter.hasPartial());
    const auto frames = hunter.dropStaleHead();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].bytes, Hex("08 36 00 61 00 00 00 C0 88"));
    EXPECT_FALSE(hunter.hasPartial());
    EXPECT_EQ(hunter.syncErrors(), 1);
}

}  // namespace
}  // namespace panel_peer
