#include <QApplication>

#include "zub/frame/run_state.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ParametriRigaComando();
    Carica_Lingua_Zub();
    return 0;
}
