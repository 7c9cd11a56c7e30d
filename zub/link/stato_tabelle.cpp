#include "zub/link/stato_tabelle.h"

#include "zub/link/codici_protocollo.h"

void StatoTabelle::Azzera_Stati() {
    stato_rele.Riempi(1, kReleClassico, 0);
    stato_sirene.Riempi(1, kReleClassico, 0);
    stato_settori.Riempi(1, kSettoriClassico, 0);
    // The twins start with their tables, so the reset itself reports no switch
    // and no zone event at the first pass.
    for (auto* t : {&stato_zone, &stato_zone_prec, &stato_tamper_zone, &stato_tamper_zone_prec,
                    &stato_battb_zone, &stato_battb_zone_prec, &stato_esclus_zone, &stato_esclus_zone_prec})
        t->Riempi(1, kZoneClassico, 0);
    stato_oc.Riempi(1, kUsciteClassico, 0);
    stato_oc_prec.Riempi(1, kUsciteClassico, 0);
}

void StatoTabelle::Azzera_Stati_X() {
    stato_rele.Riempi(1, kReleSirene, 0);
    stato_settori.Riempi(1, kSettori, MODO_OFF);
    stato_settori_prec.Riempi(1, kSettori, MODO_OFF);
    for (auto* t : {&stato_zone, &stato_zone_prec, &stato_tamper_zone, &stato_tamper_zone_prec,
                    &stato_battb_zone, &stato_battb_zone_prec, &stato_esclus_zone, &stato_esclus_zone_prec})
        t->Riempi(1, kZone, 0);
    stato_oc.Riempi(1, kUscite, 0);
    stato_oc_prec.Riempi(1, kUscite, 0);
}

void StatoTabelle::Azzera_Stati_OffLine_X(int numZone, int numUscite,
                                          std::span<const uint8_t> settoriAbilitati) {
    for (auto* t : {&stato_zone,
                    &stato_zone_prec,
                    &stato_tamper_zone,
                    &stato_tamper_zone_prec,
                    &stato_esclus_zone,
                    &stato_esclus_zone_prec,
                    &stato_attiva_zone,
                    &stato_attiva_zone_prec,
                    &stato_battb_zone,
                    &stato_battb_zone_prec,
                    &stato_anomalia_zone,
                    &stato_anomalia_zone_prec,
                    &stato_antimask_zone,
                    &stato_antimask_zone_prec,
                    &stato_allarme_zone,
                    &stato_allarme_zone_prec,
                    &stato_sopravv_zone,
                    &stato_sopravv_zone_prec,
                    &stato_disqualifica_zone,
                    &stato_disqualifica_zone_prec,
                    &stato_lentisporche_zone,
                    &stato_lentisporche_zone_prec,
                    &reset_allarme_zone})
        t->Riempi(1, numZone, 0);
    stato_oc.Riempi(1, numUscite, 0);
    stato_oc_prec.Riempi(1, numUscite, 0);
    for (uint8_t s : settoriAbilitati)
        if (s >= 1 && s <= kSettori) stato_settori[s] = MODO_OFF;
}
