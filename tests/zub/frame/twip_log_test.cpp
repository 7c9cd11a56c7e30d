#include <gtest/gtest.h>

#include "zub/frame/layout_twip.h"
#include "zub/frame/nome_file_log.h"

TEST(FormHelpers, CentredPosition) {
    EXPECT_EQ(PosizioneCentrataTwips({15360, 11520}, {15360, 11520}), QPoint(0, -200));
    EXPECT_EQ(PosizioneCentrataTwips({15360, 11520}, {6000, 4000}), QPoint(4680, 3560));
}

TEST(FormHelpers, DailyLogName) {
    EXPECT_EQ(Nome_File_Log(QDate(2019, 3, 5)), "r190305.log");
    EXPECT_EQ(Nome_File_Log(QDate(2000, 12, 31)), "r001231.log");
}
