#include "zub/maps/livella_gemelli.h"

#include <algorithm>
#include <utility>

#include "zub/link/stato_tabelle.h"

void LivellaGemelli(StatoTabelle& t, int numZone, int numUscite) {
    using Tabella = StatoTabelle::TabellaZone StatoTabelle::*;
    static const std::pair<Tabella, Tabella> kCoppie[] = {
        {&StatoTabelle::stato_zone, &StatoTabelle::stato_zone_prec},
        {&StatoTabelle::stato_tamper_zone, &StatoTabelle::stato_tamper_zone_prec},
        {&StatoTabelle::stato_esclus_zone, &StatoTabelle::stato_esclus_zone_prec},
        {&StatoTabelle::stato_attiva_zone, &StatoTabelle::stato_attiva_zone_prec},
        {&StatoTabelle::stato_battb_zone, &StatoTabelle::stato_battb_zone_prec},
        {&StatoTabelle::stato_anomalia_zone, &StatoTabelle::stato_anomalia_zone_prec},
        {&StatoTabelle::stato_antimask_zone, &StatoTabelle::stato_antimask_zone_prec},
        {&StatoTabelle::stato_sopravv_zone, &StatoTabelle::stato_sopravv_zone_prec},
        {&StatoTabelle::stato_disqualifica_zone, &StatoTabelle::stato_disqualifica_zone_prec},
        {&StatoTabelle::stato_lentisporche_zone, &StatoTabelle::stato_lentisporche_zone_prec},
    };
    const int zone = std::clamp(numZone, 0, StatoTabelle::kZone);
    const int uscite = std::clamp(numUscite, 0, StatoTabelle::kUscite);
    for (const auto& [tabella, prec] : kCoppie)
        for (int z = 1; z <= zone; ++z) (t.*prec)[z] = (t.*tabella)[z];
    for (int o = 1; o <= uscite; ++o) t.stato_oc_prec[o] = t.stato_oc[o];
}
