#include <gtest/gtest.h>

#include <QCoreApplication>

// Tests of the libraries without windows get an event loop and nothing more.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
