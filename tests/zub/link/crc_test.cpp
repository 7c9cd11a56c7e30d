#include "zub/link/crc.h"

#include <gtest/gtest.h>

#include <string>

#include "frame_bytes.h"

namespace {
uint16_t CrcTesto(const std::string& testo) {
    return CalcolaCrcBlocco(std::span(reinterpret_cast<const uint8_t*>(testo.data()), testo.size()));
}
}  // namespace

TEST(Crc, KnownValues) {
    EXPECT_EQ(CrcTesto("abc"), 0xD278);
    // not the CCITT-FALSE value 0x29B1: the message bits go into bit 0
    EXPECT_EQ(CrcTesto("123456789"), 0xA69D);
    EXPECT_EQ(CalcolaCrcBlocco(Hex("08 36 00 61 00 00 00")), 0xC088);
    EXPECT_EQ(CalcolaCrcBlocco({}), 0xFFFF);
}

TEST(Crc, StepStoresInTheRegisterAndReturnsIt) {
    uint16_t crc = 0xFFFF;
    uint16_t ultimo = 0;
    for (char c : std::string("abc")) ultimo = Calcola_CRC(crc, static_cast<uint8_t>(c));
    EXPECT_EQ(crc, 0xD278);
    EXPECT_EQ(ultimo, 0xD278);
}

TEST(Crc, EveryBitOfTheByteCounts) {
    // each single-bit change of one byte changes the CRC
    const auto base = Hex("0B 36 00 44 07 00 00 01 2C 01");
    const uint16_t crc = CalcolaCrcBlocco(base);
    for (std::size_t i = 0; i < base.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            auto v = base;
            v[i] ^= static_cast<uint8_t>(1 << bit);
            EXPECT_NE(CalcolaCrcBlocco(v), crc) << "byte " << i << " bit " << bit;
        }
}
