#include "zub/link/pacchetto.h"

#include <gtest/gtest.h>

#include "frame_bytes.h"

TEST(Pacchetto, FramesThePayload) {
    const struct {
        const char* payload;
        const char* frame;
    } casi[] = {
        {"61 00 00 00", "08 36 00 61 00 00 00 C0 88"},
        {"61 07 00 00", "08 36 00 61 07 00 00 B0 6F"},
        {"51 00 00 00 01 02 03 04 05 06 00", "0F 36 00 51 00 00 00 01 02 03 04 05 06 00 D7 36"},
        {"89 07 00 00 03 E7", "0A 36 00 89 07 00 00 03 E7 E1 69"},
        {"07 00 00 00", "08 36 00 07 00 00 00 61 04"},
        {"61 00", "06 36 00 61 00 6D 9F"},  // shorter than 4 bytes: no padding
    };
    for (const auto& c : casi) EXPECT_EQ(HexText(Componi_Pacchetto(Hex(c.payload))), c.frame) << c.payload;
}

TEST(Pacchetto, NothingToFrame) {
    EXPECT_TRUE(Componi_Pacchetto(std::vector<uint8_t>{}).empty());
    // the length byte cannot say more than 255
    EXPECT_EQ(Componi_Pacchetto(std::vector<uint8_t>(251, 0x11)).size(), 256u);
    EXPECT_EQ(Componi_Pacchetto(std::vector<uint8_t>(251, 0x11)).front(), 255);
    EXPECT_TRUE(Componi_Pacchetto(std::vector<uint8_t>(252, 0x11)).empty());
}

TEST(Pacchetto, FramesTheMailbox) {
    CasellaRichieste casella;
    EXPECT_TRUE(Componi_Pacchetto(casella).empty());  // lung_tx 0
    casella.outmsg[1] = 0x52;
    casella.outmsg[2] = 0x01;
    casella.outmsg[5] = 0x99;  // beyond lung_tx: not sent
    casella.lung_tx = 4;
    EXPECT_EQ(HexText(Componi_Pacchetto(casella)), "08 36 00 52 01 00 00 80 6F");
}

TEST(Pacchetto, TraceText) {
    EXPECT_EQ(Bytes_Esadecimali(Hex("08 36 00 61 00 00 00 C0 88")),
              QStringLiteral("08 36 00 61 00 00 00 C0 88 "));
    EXPECT_EQ(Bytes_Esadecimali({}), QString());
}
