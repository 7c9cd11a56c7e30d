#include "zub/frame/bit_helpers.h"

#include <gtest/gtest.h>

TEST(BitHelpers, PowersOfTwoComeFromAFullTable) {
    // entry 31 first: the first call must fill the whole table
    EXPECT_EQ(Power_2(31), INT32_MIN);
    EXPECT_EQ(Power_2(0), 1);
    EXPECT_EQ(Power_2(15), 32768);
    EXPECT_EQ(Power_2(30), 0x40000000);
    EXPECT_EQ(Power_2(32), 0);
    EXPECT_EQ(Power_2(-1), 0);
}

TEST(BitHelpers, WordShifts) {
    struct Caso {
        int16_t v, n, sinistra, destra;
    };
    const Caso casi[] = {
        {0x4000, 1, -32768, 0x2000},
        {-1, 4, -16, 0x0FFF},
        {0x1234, 8, 0x3400, 0x12},
        {-32768, 15, 0, 1},
        {-1, 8, -256, 255},
        {0x1234, 0, 0x1234, 0x1234},
        {-5, 0, -5, -5},
        {1, 15, -32768, 0},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Shift_Left_Word(c.v, c.n), c.sinistra) << c.v << "<<" << c.n;
        EXPECT_EQ(Shift_Right_Word(c.v, c.n), c.destra) << c.v << ">>" << c.n;
    }
    // out of 0..15: no crash, no undefined shift
    EXPECT_EQ(Shift_Left_Word(1, 16), 0);
    EXPECT_EQ(Shift_Right_Word(-1, 16), 0);
    EXPECT_EQ(Shift_Left_Word(1, -1), 0);
}

TEST(BitHelpers, ByteShiftsAndBits) {
    EXPECT_EQ(Shift_Left_Byte(0x81, 1), 2);
    EXPECT_EQ(Shift_Right_Byte(0x80, 7), 1);
    EXPECT_EQ(Shift_Left_Byte(0xFF, 8), 0);
    EXPECT_EQ(Shift_Right_Byte(0xFF, 200), 0);

    EXPECT_TRUE(Bit_Test(0x80, 7));
    EXPECT_FALSE(Bit_Test(0x7F, 7));
    EXPECT_TRUE(Bit_Test(0x01, 0));
    for (int v = 0; v < 256; ++v)
        for (int bit = 8; bit <= 30; ++bit)
            EXPECT_FALSE(Bit_Test(static_cast<uint8_t>(v), static_cast<uint8_t>(bit)));

    uint8_t b = 0x0F;
    Bit_Set(b, 7, true);
    EXPECT_EQ(b, 0x8F);
    b = 0x0F;
    Bit_Set(b, 0, false);
    EXPECT_EQ(b, 0x0E);
    Bit_Set(b, 9, true);
    EXPECT_EQ(b, 0x0E);
}

TEST(BitHelpers, BytesAsText) {
    const QByteArray dati("Zub\x80x", 5);
    EXPECT_EQ(Bytes_A_Stringa(dati, 4), QString::fromUtf8("Zub€"));
    EXPECT_EQ(Bytes_A_Stringa(dati, 0), "");
    EXPECT_EQ(Bytes_A_Stringa(dati, 99).size(), 5);
}
