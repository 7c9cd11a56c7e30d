#pragma once
#include <cstdint>
#include <span>

#include "zub/link/tabella_stato.h"

// Last known state of every zone, output, sector, relay and siren of the
// panel, each change-tracked table with the _prec twin that holds what the
// display side last reported. Element n is object n; all start at 0.
struct StatoTabelle {
    static constexpr int kZone = 700;
    static constexpr int kUscite = 250;
    static constexpr int kSettori = 64;
    static constexpr int kReleSirene = 33;

    // Ranges of the classic family.
    static constexpr int kZoneClassico = 88;
    static constexpr int kUsciteClassico = 40;
    static constexpr int kSettoriClassico = 5;
    static constexpr int kReleClassico = 5;

    using TabellaZone = TabellaStato<uint8_t, kZone>;
    using TabellaUscite = TabellaStato<uint8_t, kUscite>;
    using TabellaSettori = TabellaStato<uint8_t, kSettori>;
    using TabellaRele = TabellaStato<uint8_t, kReleSirene>;

    TabellaZone stato_zone, stato_zone_prec;
    TabellaZone stato_tamper_zone, stato_tamper_zone_prec;
    TabellaZone stato_esclus_zone, stato_esclus_zone_prec;
    TabellaZone stato_attiva_zone, stato_attiva_zone_prec;
    TabellaZone stato_battb_zone, stato_battb_zone_prec;
    TabellaZone stato_anomalia_zone, stato_anomalia_zone_prec;
    TabellaZone stato_antimask_zone, stato_antimask_zone_prec;
    TabellaZone stato_allarme_zone, stato_allarme_zone_prec;  // _prec: the alarm memory
    TabellaZone stato_sopravv_zone, stato_sopravv_zone_prec;
    TabellaZone stato_disqualifica_zone, stato_disqualifica_zone_prec;
    TabellaZone stato_lentisporche_zone, stato_lentisporche_zone_prec;
    TabellaZone reset_allarme_zone;

    TabellaUscite stato_oc, stato_oc_prec;
    // Protocol X: 0 ON, 1 HO, 2 AR, 3 PE, 4 OFF; classic: the panel's value.
    TabellaSettori stato_settori, stato_settori_prec;
    // Protocol X: entry 1 the central's output, entry n + 1 that of relay unit n.
    TabellaRele stato_rele, stato_sirene;

    // Reset at ON LINE of the classic family.
    void Azzera_Stati();
    // Reset at ON LINE of protocol X.
    void Azzera_Stati_X();
    // Protocol X going off line: zones 1..numZone, outputs 1..numUscite (both
    // clipped to the tables) and the configured sectors, set to OFF.
    void Azzera_Stati_OffLine_X(int numZone, int numUscite, std::span<const uint8_t> settoriAbilitati);
};
