#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>

#include "common/ui/carattere_programma.h"

// Every test binary gets a QApplication on the offscreen platform, with one
// screen as large as the largest resolution a customer can have, and the
// programs' font.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryFile schermo;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && schermo.open()) {
        schermo.write(R"({"screens": [{"name": "zub", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        schermo.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + schermo.fileName().toLocal8Bit());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ImpostaCarattereProgramma();
    return RUN_ALL_TESTS();
}
