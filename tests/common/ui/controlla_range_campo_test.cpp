#include "common/ui/controlla_range_campo.h"

#include <gtest/gtest.h>

#include <QLineEdit>

TEST(ControllaRange, WritesTheField) {
    QLineEdit campo;
    campo.setText("0099");
    EXPECT_FALSE(Controlla_Range(&campo, 0, 40));
    EXPECT_EQ(campo.text(), "40");
    campo.setText("007");
    EXPECT_TRUE(Controlla_Range(&campo, 1, 64));
    EXPECT_EQ(campo.text(), "7");
    EXPECT_FALSE(Controlla_Range(nullptr, 0, 1));
}
