#include "zub/link/stato_sistema_x.h"

void StatoSistemaX::Azzera_Periferiche_OffLine() {
    for (auto& p : StatoPeriferica) p.Svuota_OffLine();
}
