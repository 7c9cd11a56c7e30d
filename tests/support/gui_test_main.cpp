#include <gtest/gtest.h>

#include <QGuiApplication>

// Tests that draw text on images need fonts, which a Gui application brings; still no widgets.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
