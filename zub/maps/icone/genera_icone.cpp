// Writes the map icon set into the folder named on the command line.
#include <QCoreApplication>
#include <cstdio>

#include "zub/maps/icone/disegno_icone.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genera_icone <folder>\n");
        return 2;
    }
    QString errore;
    if (!ScriviIcone(QString::fromLocal8Bit(argv[1]), &errore)) {
        std::fprintf(stderr, "genera_icone: %s\n", qPrintable(errore));
        return 1;
    }
    return 0;
}
