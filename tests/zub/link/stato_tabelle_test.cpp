#include "zub/link/stato_tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Zone = StatoTabelle::TabellaZone StatoTabelle::*;

// Every zone table and twin, in one list.
const std::vector<Zone>& TutteLeZone() {
    static const std::vector<Zone> zone = {&StatoTabelle::stato_zone,
                                           &StatoTabelle::stato_zone_prec,
                                           &StatoTabelle::stato_tamper_zone,
                                           &StatoTabelle::stato_tamper_zone_prec,
                                           &StatoTabelle::stato_esclus_zone,
                                           &StatoTabelle::stato_esclus_zone_prec,
                                           &StatoTabelle::stato_attiva_zone,
                                           &StatoTabelle::stato_attiva_zone_prec,
                                           &StatoTabelle::stato_battb_zone,
                                           &StatoTabelle::stato_battb_zone_prec,
                                           &StatoTabelle::stato_anomalia_zone,
                                           &StatoTabelle::stato_anomalia_zone_prec,
                                           &StatoTabelle::stato_antimask_zone,
                                           &StatoTabelle::stato_antimask_zone_prec,
                                           &StatoTabelle::stato_allarme_zone,
                                           &StatoTabelle::stato_allarme_zone_prec,
                                           &StatoTabelle::stato_sopravv_zone,
                                           &StatoTabelle::stato_sopravv_zone_prec,
                                           &StatoTabelle::stato_disqualifica_zone,
                                           &StatoTabelle::stato_disqualifica_zone_prec,
                                           &StatoTabelle::stato_lentisporche_zone,
                                           &StatoTabelle::stato_lentisporche_zone_prec,
                                           &StatoTabelle::reset_allarme_zone};
    return zone;
}

// Tables with every element at 1, so a reset shows exactly what it touched.
StatoTabelle TuttoAUno() {
    StatoTabelle t;
    for (Zone z : TutteLeZone()) (t.*z).Riempi(1, StatoTabelle::kZone, 1);
    for (auto* u : {&t.stato_oc, &t.stato_oc_prec}) u->Riempi(1, StatoTabelle::kUscite, 1);
    for (auto* s : {&t.stato_settori, &t.stato_settori_prec}) s->Riempi(1, StatoTabelle::kSettori, 1);
    for (auto* r : {&t.stato_rele, &t.stato_sirene}) r->Riempi(1, StatoTabelle::kReleSirene, 1);
    return t;
}

TEST(StatoTabelle, StartZeroFilled) {
    StatoTabelle t;
    for (Zone z : TutteLeZone())
        for (int i = 0; i <= StatoTabelle::kZone; ++i) ASSERT_EQ((t.*z)[i], 0);
    EXPECT_EQ(t.stato_settori[64], 0);
    EXPECT_EQ(t.stato_sirene[33], 0);
}

TEST(StatoTabelle, ResetXClearsTheTrackedZoneTablesAndPresetsSectorsOff) {
    StatoTabelle t = TuttoAUno();
    t.Azzera_Stati_X();

    const std::vector<Zone> azzerate = {
        &StatoTabelle::stato_zone,        &StatoTabelle::stato_zone_prec,
        &StatoTabelle::stato_tamper_zone, &StatoTabelle::stato_tamper_zone_prec,
        &StatoTabelle::stato_battb_zone,  &StatoTabelle::stato_battb_zone_prec,
        &StatoTabelle::stato_esclus_zone, &StatoTabelle::stato_esclus_zone_prec};
    for (Zone z : TutteLeZone()) {
        const bool azzerata = std::find(azzerate.begin(), azzerate.end(), z) != azzerate.end();
        for (int i : {1, 350, 700}) ASSERT_EQ((t.*z)[i], azzerata ? 0 : 1) << "zone " << i;
    }
    for (int o : {1, 250}) {
        EXPECT_EQ(t.stato_oc[o], 0);
        EXPECT_EQ(t.stato_oc_prec[o], 0);
    }
    for (int s : {1, 64}) {
        EXPECT_EQ(t.stato_settori[s], 4);
        EXPECT_EQ(t.stato_settori_prec[s], 4);
    }
    for (int r : {1, 33}) {
        EXPECT_EQ(t.stato_rele[r], 0);
        EXPECT_EQ(t.stato_sirene[r], 1) << "sirens keep the previous connection's state";
    }
}

TEST(StatoTabelle, ClassicResetTouchesOnlyItsRanges) {
    StatoTabelle t = TuttoAUno();
    t.Azzera_Stati();

    for (Zone z : {&StatoTabelle::stato_zone, &StatoTabelle::stato_zone_prec,
                   &StatoTabelle::stato_tamper_zone, &StatoTabelle::stato_tamper_zone_prec,
                   &StatoTabelle::stato_battb_zone, &StatoTabelle::stato_battb_zone_prec,
                   &StatoTabelle::stato_esclus_zone, &StatoTabelle::stato_esclus_zone_prec}) {
        EXPECT_EQ((t.*z)[1], 0);
        EXPECT_EQ((t.*z)[88], 0);
        EXPECT_EQ((t.*z)[89], 1);
    }
    EXPECT_EQ(t.stato_attiva_zone[1], 1);
    EXPECT_EQ(t.stato_attiva_zone_prec[1], 1);
    EXPECT_EQ(t.stato_allarme_zone[1], 1);
    EXPECT_EQ(t.stato_allarme_zone_prec[1], 1);
    for (auto oc : {&StatoTabelle::stato_oc, &StatoTabelle::stato_oc_prec}) {
        EXPECT_EQ((t.*oc)[1], 0);
        EXPECT_EQ((t.*oc)[40], 0);
        EXPECT_EQ((t.*oc)[41], 1);
    }
    EXPECT_EQ(t.stato_settori[5], 0);
    EXPECT_EQ(t.stato_settori[6], 1);
    EXPECT_EQ(t.stato_settori_prec[1], 1);
    EXPECT_EQ(t.stato_rele[5], 0);
    EXPECT_EQ(t.stato_rele[6], 1);
    EXPECT_EQ(t.stato_sirene[5], 0);
    EXPECT_EQ(t.stato_sirene[6], 1);
}

TEST(StatoTabelle, OffLineXClearsTheCustomersElementsAndItsSectors) {
    StatoTabelle t = TuttoAUno();
    const std::array<uint8_t, 3> settori{2, 7, 200};  // 200 cannot be a sector
    t.Azzera_Stati_OffLine_X(10, 3, settori);

    for (Zone z : TutteLeZone()) {
        EXPECT_EQ((t.*z)[10], 0);
        EXPECT_EQ((t.*z)[11], 1);
    }
    EXPECT_EQ(t.stato_oc[3], 0);
    EXPECT_EQ(t.stato_oc_prec[3], 0);
    EXPECT_EQ(t.stato_oc[4], 1);
    EXPECT_EQ(t.stato_settori[2], 4);
    EXPECT_EQ(t.stato_settori[7], 4);
    EXPECT_EQ(t.stato_settori[1], 1);
    EXPECT_EQ(t.stato_settori_prec[2], 1);

    // Counts above the tables are clipped.
    t.Azzera_Stati_OffLine_X(5000, 5000, {});
    EXPECT_EQ(t.stato_zone[700], 0);
    EXPECT_EQ(t.stato_oc[250], 0);
}

}  // namespace
