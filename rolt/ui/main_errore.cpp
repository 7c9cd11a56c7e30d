// rolt's error box: rolt_errore <language code> <text>.
#include <QApplication>

#include "rolt/ui/error_box.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    if (argomenti.size() != 3) return 2;
    MostraBoxErrore(argomenti[1], argomenti[2]);
    return 0;
}
