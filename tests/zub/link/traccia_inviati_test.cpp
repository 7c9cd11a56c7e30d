#include "zub/link/traccia_inviati.h"

#include <gtest/gtest.h>

#include <vector>

#include "zub/link/pacchetto.h"

namespace {
QString Traccia(const std::vector<uint8_t>& payload) {
    const std::vector<uint8_t> frame = Componi_Pacchetto(std::span<const uint8_t>(payload));
    return BytesTracciaInviati(frame);
}
}  // namespace

TEST(BytesTracciaInviati, LoginFramesOfBothFamiliesHideTheCodeAndItsCrc) {
    // Protocol X login with code 123456.
    EXPECT_EQ(Traccia({0x51, 0, 0, 0, 1, 2, 3, 4, 5, 6, 0}),
              QStringLiteral("0F 36 00 51 00 00 00 ** ** ** ** ** ** 00 ** ** "));
    // Classic login (SET_COMANDO, SEL_LOGIN) with its associated sectors left readable.
    EXPECT_EQ(Traccia({2, 0, 20, 0, 9, 8, 7, 6, 5, 4, 0x03}),
              QStringLiteral("0F 36 00 02 00 14 00 ** ** ** ** ** ** 03 ** ** "));
    // Any other frame is traced as it is.
    EXPECT_EQ(Traccia({0x61, 0, 0, 0}), QStringLiteral("08 36 00 61 00 00 00 C0 88 "));
    EXPECT_EQ(Traccia({0x44, 7, 0, 0, 0x01, 0x2C, 0x01}).left(30),
              QStringLiteral("0B 36 00 44 07 00 00 01 2C 01 "));
}
