#include "avvio_stato.h"

StatoAvvio& Avvio() {
    static StatoAvvio stato;
    return stato;
}
