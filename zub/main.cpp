#include <QApplication>

#include "zub/frame/ui/avvio.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return EseguiZub({ZUB_VERSION_MAJOR, ZUB_VERSION_MINOR, ZUB_VERSION_PATCH});
}
