#include "zub/console/pcm_converter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<int> Campioni16(const QByteArray& b, int canale, int canali) {
    std::vector<int> v;
    for (qsizetype i = 2 * canale; i + 1 < b.size(); i += 2 * canali)
        v.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(b[i]) |
                                              (static_cast<std::uint8_t>(b[i + 1]) << 8)));
    return v;
}

TEST(PcmConverter, SampleTypesAndChannels) {
    const std::int16_t in[] = {0, 32767, -32768, 256, -256};
    {
        PcmConverter c(22050, 22050, 8, 1);
        QByteArray out = c.Converti(in, 5);
        out += c.Fine();
        ASSERT_EQ(out.size(), 5);
        const std::vector<int> attesi = {128, 255, 0, 129, 127};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<std::uint8_t>(out[i]), attesi[i]) << i;
    }
    {
        PcmConverter c(22050, 22050, 16, 2);
        QByteArray out = c.Converti(in, 5);
        out += c.Fine();
        ASSERT_EQ(out.size(), 20);
        const std::vector<int> attesi(std::begin(in), std::end(in));
        EXPECT_EQ(Campioni16(out, 0, 2), attesi);
        EXPECT_EQ(Campioni16(out, 1, 2), attesi);
    }
}

// A ramp stays a ramp at any rate, and the length follows the rate ratio,
// whether the input comes whole or in odd pieces.
TEST(PcmConverter, ResamplesLinearlyAcrossPieces) {
    std::vector<std::int16_t> rampa(22050);
    for (std::size_t i = 0; i < rampa.size(); ++i) rampa[i] = static_cast<std::int16_t>(i);
    for (int hz : {8000, 11025, 22050, 44100, 48000}) {
        SCOPED_TRACE(hz);
        PcmConverter intero(22050, hz, 16, 1);
        QByteArray tutto = intero.Converti(rampa.data(), 22050);
        tutto += intero.Fine();
        PcmConverter pezzi(22050, hz, 16, 1);
        QByteArray aPezzi;
        for (std::size_t da = 0; da < rampa.size();) {
            const int n = static_cast<int>(std::min<std::size_t>(1 + da % 997, rampa.size() - da));
            aPezzi += pezzi.Converti(rampa.data() + da, n);
            da += n;
        }
        aPezzi += pezzi.Fine();
        EXPECT_EQ(aPezzi, tutto);
        const std::vector<int> v = Campioni16(tutto, 0, 1);
        EXPECT_NEAR(static_cast<double>(v.size()), hz, 1.0);
        for (std::size_t j = 0; j + 1 < v.size(); ++j) {
            const double atteso = static_cast<double>(j) * 22050 / hz;
            ASSERT_NEAR(v[j], atteso, 0.51) << j;
        }
    }
}

TEST(PcmConverter, NothingInNothingOut) {
    PcmConverter c(22050, 8000, 8, 2);
    EXPECT_TRUE(c.Converti(nullptr, 0).isEmpty());
    EXPECT_TRUE(c.Fine().isEmpty());
}

}  // namespace
