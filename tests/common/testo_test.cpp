#include "common/testo.h"

#include <gtest/gtest.h>

TEST(TrimBlanks, RemovesBlanksOnly) {
    EXPECT_EQ(TrimBlanks(u"  ab c  "), "ab c");
    EXPECT_EQ(TrimBlanks(u"\tab\t"), "\tab\t");
    EXPECT_EQ(TrimBlanks(u" ab\r"), "ab\r");
    EXPECT_EQ(TrimBlanks(u"    "), "");
    EXPECT_EQ(TrimBlanks(u""), "");
}

TEST(LeggiNumero, ReadsTheLeadingNumber) {
    struct Caso {
        const char16_t* testo;
        double valore;
    };
    const Caso casi[] = {
        {u"", 0},     {u"abc", 0}, {u"12", 12}, {u" 1 2 ", 12},    {u"1\t2x", 12},     {u"12abc", 12},
        {u"007", 7},  {u"-5", -5}, {u"+5", 5},  {u"- 5", -5},      {u"3.5", 3.5},      {u"1.2.3", 1.2},
        {u".5", 0.5}, {u"5-3", 5}, {u"--5", 0}, {u"99999", 99999}, {u"12  testo", 12}, {u"#12", 0},
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(LeggiNumero(c.testo), c.valore) << QString::fromUtf16(c.testo).toStdString();
}

TEST(ArrotondaPari, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(ArrotondaPari(0.5), 0);
    EXPECT_EQ(ArrotondaPari(1.5), 2);
    EXPECT_EQ(ArrotondaPari(2.5), 2);
    EXPECT_EQ(ArrotondaPari(-2.5), -2);
    EXPECT_EQ(ArrotondaPari(2.6), 3);
    EXPECT_EQ(ArrotondaPari(2.4), 2);
}

TEST(Intero16, OutOfRangeNeverWraps) {
    EXPECT_EQ(Intero16(32767), 32767);
    EXPECT_EQ(Intero16(-32768), -32768);
    EXPECT_EQ(Intero16(32767.4), 32767);
    EXPECT_FALSE(Intero16(32768).has_value());
    EXPECT_FALSE(Intero16(-32769).has_value());
    EXPECT_FALSE(Intero16(65547).has_value());
    EXPECT_FALSE(Intero16(1e300).has_value());
}
