#include "zub/frame/form_helpers.h"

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

TEST(FormHelpers, CentredPosition) {
    EXPECT_EQ(PosizioneCentrataTwips({15360, 11520}, {15360, 11520}), QPoint(0, -200));
    EXPECT_EQ(PosizioneCentrataTwips({15360, 11520}, {6000, 4000}), QPoint(4680, 3560));
}

TEST(FormHelpers, DailyLogName) {
    EXPECT_EQ(Nome_File_Log(QDate(2019, 3, 5)), "r190305.log");
    EXPECT_EQ(Nome_File_Log(QDate(2000, 12, 31)), "r001231.log");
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
