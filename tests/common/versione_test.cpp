#include "common/versione.h"

#include <gtest/gtest.h>

TEST(EtichettaVersione, RevisionSuffixes) {
    struct Caso {
        VersioneZub versione;
        const char* etichetta;
    };
    const Caso casi[] = {
        {{5, 0, 6500}, "V 5.0p5"},    {{5, 0, 6512}, "V 5.0p5r12"},    {{5, 0, 8000}, "V 5.0w0"},
        {{5, 0, 4105}, "V 5.0b1r05"}, {{5, 0, 1234}, "V 5.01234"},     {{5, 0, 2300}, "V 5.0a3"},
        {{1, 12, 0}, "V 1.120"},      {{1, 0, 7}, "V 1.07"},           {{2, 3, 4}, "V 2.3b4r4"},
        {{2, 3, 45}, "V 2.3b4r45"},   {{10, 1, 26001}, "V 10.1a0r01"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(EtichettaVersione(c.versione), QString::fromLatin1(c.etichetta))
            << c.versione.major << "." << c.versione.minor << "." << c.versione.revisione;
}
