// Build-time tool: puts an empty archive at the path given, unless one is there.
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "mng_zub/crea_archivio.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: crea_archivio <file>\n");
        return 2;
    }
    const QString percorso = QString::fromLocal8Bit(argv[1]);
    if (QFileInfo::exists(percorso)) return 0;
    QString errore;
    if (!CreaArchivioVuoto(percorso, &errore)) {
        std::fprintf(stderr, "crea_archivio: %s\n", qPrintable(errore));
        return 1;
    }
    return 0;
}
