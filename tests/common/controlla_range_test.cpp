#include "common/controlla_range.h"

#include <gtest/gtest.h>

TEST(ControllaRange, ClampsAndRewritesTheText) {
    struct Caso {
        const char* testo;
        int minimo, massimo;
        const char* atteso;
        bool inRange;
    };
    const Caso casi[] = {
        {"", 1, 64, "1", false},
        {"", 0, 64, "0", true},
        {"007", 1, 64, "7", true},
        {"99", 0, 40, "40", false},
        {"-3", 0, 40, "0", false},
        {"12abc", 0, 40, "12", true},
        {"2.5", 0, 40, "2", true},
        {"3.5", 0, 40, "4", true},
        {"40.5", 0, 40, "40", true},
        {"40.6", 0, 40, "40", false},
        // beyond 16 bits: the nearer bound
        {"99999", 0, 700, "700", false},
        {"-99999", 1, 700, "1", false},
        {"123456789012345678901234567890", -5, 5, "5", false},
    };
    for (const auto& c : casi) {
        const EsitoRange e = ControllaRangeTesto(c.testo, c.minimo, c.massimo);
        EXPECT_EQ(e.testo, c.atteso) << c.testo;
        EXPECT_EQ(e.inRange, c.inRange) << c.testo;
    }
}
