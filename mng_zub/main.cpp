#include "mng_zub/ui/esegui_mng_zub.h"

int main(int argc, char** argv) {
    return EseguiMngZub(argc, argv, ZUB_VERSION_MAJOR, ZUB_VERSION_MINOR, ZUB_VERSION_PATCH);
}
