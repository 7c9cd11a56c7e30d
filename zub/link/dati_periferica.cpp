#include "zub/link/dati_periferica.h"

void DatiPeriferica::Svuota_OffLine() {
    stato_ATTENZIONE.Riempi(1, kUnita, 0);
    for (int b = 0; b < kCondizioni; ++b) {
        stato_COND[static_cast<std::size_t>(b)].Riempi(1, kUnita, 0);
        stato_COND_mem[static_cast<std::size_t>(b)].Riempi(1, kUnita, 0);
    }
    stato_EXTRA.Riempi(1, kUnita, 0);
    stato_EXTRA_mem.Riempi(1, kUnita, 0);
    stato_F.Riempi(1, kUnita, 0);
    stato_F_mem.Riempi(1, kUnita, 0);
    stato_ASSORBIMENTO.Riempi(1, kUnita, 0);
    stato_ATTENZIONE_STRINGA.Riempi(0, kUnita, QString());
}
