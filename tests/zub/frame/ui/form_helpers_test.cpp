#include "zub/frame/ui/form_helpers.h"

#include <gtest/gtest.h>

#include <QWidget>

TEST(FormHelpers, DigitsOnly) {
    for (int k : {int('0'), int('5'), int('9')}) {
        int codice = k;
        Solo_Cifre(codice);
        EXPECT_EQ(codice, k);
    }
    for (int k : {int('a'), int('Z'), int(' '), int('.'), int('-'), 8, 13, 0x2F, 0x3A}) {
        int codice = k;
        Solo_Cifre(codice);
        EXPECT_EQ(codice, 0) << k;
    }
}

TEST(FormHelpers, OpenWindowsByNameIgnoringCase) {
    EXPECT_FALSE(Form_Caricato("report"));
    {
        QWidget report;
        report.setObjectName("Report");
        QWidget altro;
        altro.setObjectName("Report");
        EXPECT_TRUE(Form_Caricato("report"));
        EXPECT_EQ(Conta_Form_Caricati("REPORT"), 2);
        EXPECT_EQ(Conta_Form_Caricati("Info"), 0);
    }
    EXPECT_FALSE(Form_Caricato("report"));
}
