#include <gtest/gtest.h>

#include <QGuiApplication>

// Tests that draw text on images need fonts, which a Gui application brings;
// still no widgets, and no display: the offscreen platform.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
