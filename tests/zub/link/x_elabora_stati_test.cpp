#include "zub/link/x_elabora_stati.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "messaggi_prova.h"
#include "zub/link/codici_protocollo.h"

namespace {

TEST(XElaboraSysVersion, LastRecordWins) {
    struct Caso {
        std::vector<uint8_t> dati;
        int16_t versione;
        bool zoneAdd;
    };
    const Caso casi[] = {
        {{}, 0, false},         {{1, 2}, 1002, true},    {{0, 255}, 255, false}, {{1, 2, 0, 5}, 5, false},
        {{1, 0}, 1000, true},   {{1, 2, 0}, 1002, true},  // a lone trailing byte is no record
        {{40, 0}, 32767, true},                           // too large for 16 bits: still a recent panel
    };
    for (const auto& c : casi) {
        VersioneProtocolloX v{123, true};
        X_elabora_SysVersion(RispostaX(AGE_SYSVERSION, c.dati), v);
        EXPECT_EQ(v.Num_XProt_Vers, c.versione) << c.dati.size();
        EXPECT_EQ(v.Ask_Byte_Zone_ADD, c.zoneAdd) << c.versione;
    }
}

class XParser : public ::testing::Test {
protected:
    StatoTabelle t;
    bool aggiorna = false;
    bool clear = false;
    bool eseguito = false;
    uint8_t tpx = 0;
    bool arrivata = false;
    ContestoParserX ctx{t, aggiorna, clear, eseguito, tpx, arrivata};

    void Comando(uint8_t tipo) {
        eseguito = true;
        tpx = tipo;
        arrivata = false;
    }
    bool Confermato() const { return tpx == 0 && arrivata; }
};

TEST_F(XParser, ZoneBitsFillTheirTables) {
    X_elabora_zone(RispostaX(AGE_ZONE, {0x00, 0x01, 0x7F, 0x02, 0xBC, 0x05}), ctx);
    for (auto* tab : {&t.stato_zone, &t.stato_tamper_zone, &t.stato_esclus_zone, &t.stato_attiva_zone,
                      &t.stato_battb_zone, &t.stato_anomalia_zone, &t.stato_antimask_zone})
        EXPECT_EQ((*tab)[1], 1);
    // Zone 700 (0x02BC) with bits 0 and 2.
    EXPECT_EQ(t.stato_zone[700], 1);
    EXPECT_EQ(t.stato_tamper_zone[700], 0);
    EXPECT_EQ(t.stato_esclus_zone[700], 1);
    EXPECT_TRUE(aggiorna);
    EXPECT_TRUE(clear) << "an armed-state change clears the map";
    EXPECT_EQ(t.stato_zone_prec[1], 0) << "the twins belong to the display";
}

TEST_F(XParser, ZoneReplyEqualToTheTwinsLeavesTheFlags) {
    t.stato_zone_prec[5] = 1;
    t.stato_zone[5] = 1;
    X_elabora_zone(RispostaX(AGE_ZONE, {0x00, 0x05, 0x01}), ctx);
    EXPECT_FALSE(aggiorna);
    EXPECT_FALSE(clear);
    aggiorna = true;
    X_elabora_zone(RispostaX(AGE_ZONE, {0x00, 0x05, 0x01}), ctx);
    EXPECT_TRUE(aggiorna) << "the zone parser never clears the flag";
}

TEST_F(XParser, OnlyAnArmedChangeClearsTheScreen) {
    X_elabora_zone(RispostaX(AGE_ZONE, {0x00, 0x03, 0x01}), ctx);
    EXPECT_TRUE(aggiorna);
    EXPECT_FALSE(clear);
}

TEST_F(XParser, AlarmStartsOnceAndEndsThroughItsMemory) {
    const auto allarme = RispostaX(AGE_ZONE, {0x00, 0x09, 0x80});
    const auto quiete = RispostaX(AGE_ZONE, {0x00, 0x09, 0x00});

    X_elabora_zone(allarme, ctx);
    EXPECT_EQ(t.stato_allarme_zone[9], 1);
    EXPECT_TRUE(clear);
    EXPECT_TRUE(aggiorna);

    aggiorna = clear = false;
    X_elabora_zone(allarme, ctx);
    EXPECT_FALSE(aggiorna);
    EXPECT_FALSE(clear);

    // The display shows it and memorises it; its end then refreshes the map.
    t.stato_allarme_zone_prec[9] = 1;
    X_elabora_zone(quiete, ctx);
    EXPECT_TRUE(clear);
    EXPECT_TRUE(aggiorna);
    EXPECT_EQ(t.stato_allarme_zone[9], 0);
    EXPECT_EQ(t.stato_allarme_zone_prec[9], 0);
    EXPECT_EQ(t.reset_allarme_zone[9], 0);

    // An alarm that ends before it was memorised clears quietly.
    X_elabora_zone(allarme, ctx);
    aggiorna = clear = false;
    X_elabora_zone(quiete, ctx);
    EXPECT_FALSE(aggiorna);
    EXPECT_FALSE(clear);
    EXPECT_EQ(t.stato_allarme_zone[9], 0);
}

TEST_F(XParser, AlarmResetByTheOperatorStaysQuietWhileThePanelReportsIt) {
    t.stato_allarme_zone[4] = 0;
    t.stato_allarme_zone_prec[4] = 1;
    t.reset_allarme_zone[4] = 1;

    X_elabora_zone(RispostaX(AGE_ZONE, {0x00, 0x04, 0x80}), ctx);
    EXPECT_EQ(t.stato_allarme_zone[4], 0);
    EXPECT_EQ(t.stato_allarme_zone_prec[4], 0);
    EXPECT_EQ(t.reset_allarme_zone[4], 1);
    EXPECT_FALSE(aggiorna);
    EXPECT_FALSE(clear);

    X_elabora_zone(RispostaX(AGE_ZONE, {0x00, 0x04, 0x00}), ctx);
    EXPECT_EQ(t.stato_allarme_zone[4], 0);
    EXPECT_EQ(t.stato_allarme_zone_prec[4], 0);
    EXPECT_EQ(t.reset_allarme_zone[4], 0);
    EXPECT_FALSE(aggiorna);
    EXPECT_FALSE(clear);
}

TEST_F(XParser, AnyBypassChangeConfirmsAPendingBypass) {
    Comando(TP_CMD_ESCLS);
    // Zone 2 changes its open state only; zone 3 is bypassed.
    X_elabora_zone(RispostaX(AGE_ZONE, {0x00, 0x02, 0x01}), ctx);
    EXPECT_FALSE(Confermato());
    X_elabora_zone(RispostaX(AGE_ZONE, {0x00, 0x03, 0x04}), ctx);
    EXPECT_TRUE(Confermato());
}

TEST_F(XParser, AChangeOfAnotherKindConfirmsNothing) {
    Comando(TP_CMD_USCOC);
    X_elabora_zone(RispostaX(AGE_ZONE, {0x00, 0x03, 0x04}), ctx);
    EXPECT_EQ(tpx, TP_CMD_USCOC);
    EXPECT_FALSE(arrivata);

    eseguito = false;  // no command waits: the kind alone confirms nothing
    tpx = TP_CMD_ESCLS;
    X_elabora_zone(RispostaX(AGE_ZONE, {0x00, 0x04, 0x04}), ctx);
    EXPECT_EQ(tpx, TP_CMD_ESCLS);
}

TEST_F(XParser, BadZoneNumbersAndCutRecordsAreLeftOut) {
    // Zone 0, zone 701, then zone 6, then two bytes of a cut record for zone 7.
    X_elabora_zone(RispostaX(AGE_ZONE, {0x00, 0x00, 0x01, 0x02, 0xBD, 0x01, 0x00, 0x06, 0x01, 0x00, 0x07}),
                   ctx);
    EXPECT_EQ(t.stato_zone[6], 1);
    EXPECT_EQ(t.stato_zone[7], 0);
    EXPECT_EQ(t.stato_zone[0], 0);
}

TEST_F(XParser, ZoneAddFillsItsThreeTablesOnly) {
    X_elabora_zone_add(RispostaX(AGE_ZONE_ADD, {0x00, 0x01, 0xFF, 0x00, 0x02, 0x02}), ctx);
    EXPECT_EQ(t.stato_sopravv_zone[1], 1);
    EXPECT_EQ(t.stato_disqualifica_zone[1], 1);
    EXPECT_EQ(t.stato_lentisporche_zone[1], 1);
    EXPECT_EQ(t.stato_sopravv_zone[2], 0);
    EXPECT_EQ(t.stato_disqualifica_zone[2], 1);
    EXPECT_EQ(t.stato_zone[1], 0);
    EXPECT_TRUE(aggiorna);
    EXPECT_FALSE(clear);

    Comando(TP_CMD_ESCLS);
    aggiorna = false;
    t.stato_sopravv_zone_prec[1] = 1;
    X_elabora_zone_add(RispostaX(AGE_ZONE_ADD, {0x00, 0x01, 0x00}), ctx);
    EXPECT_TRUE(aggiorna);
    EXPECT_FALSE(Confermato());
}

TEST_F(XParser, OutputStoresTheWholeByteAndConfirmsOnAnyChange) {
    Comando(TP_CMD_USCOC);
    aggiorna = true;  // left set by an earlier reply
    X_elabora_OC(RispostaX(AGE_OC, {0x00, 0x07, 0x81, 0x00, 0xFA, 0x02}), ctx);
    EXPECT_EQ(t.stato_oc[7], 0x81);
    EXPECT_EQ(t.stato_oc[250], 0x02);
    EXPECT_TRUE(Confermato()) << "a switched output confirms even when the map was already due";
}

TEST_F(XParser, OutputEqualToItsTwinConfirmsNothing) {
    Comando(TP_CMD_USCOC);
    t.stato_oc_prec[3] = 1;
    X_elabora_OC(RispostaX(AGE_OC, {0x00, 0x03, 0x01, 0x00, 0xFB, 0x01, 0x00, 0x00, 0x01}), ctx);
    EXPECT_EQ(t.stato_oc[3], 1);
    EXPECT_FALSE(aggiorna);
    EXPECT_FALSE(Confermato());
}

TEST_F(XParser, SectorsStoreTheModeAndCountOnlyConfiguredOnes) {
    const std::array<uint8_t, 2> configurati{3, 1};
    aggiorna = true;
    // Sector 2 (not configured) changes: no refresh, and the flag is cleared first.
    X_elabora_SETT(RispostaX(AGE_SETT, {0x00, 0x02, 0x14}), ctx, configurati);
    EXPECT_EQ(t.stato_settori[2], 4);
    EXPECT_FALSE(aggiorna);

    Comando(TP_CMD_ACCEN);
    t.stato_settori_prec[1] = 4;
    X_elabora_SETT(RispostaX(AGE_SETT, {0x00, 0x01, 0x00, 0x00, 0x41, 0x02}), ctx, configurati);
    EXPECT_EQ(t.stato_settori[1], 0);
    EXPECT_TRUE(aggiorna);
    EXPECT_TRUE(Confermato());
}

TEST_F(XParser, SectorEqualToItsTwinIsNoChange) {
    const std::array<uint8_t, 1> configurati{5};
    t.stato_settori_prec[5] = 4;
    Comando(TP_CMD_ACCEN);
    X_elabora_SETT(RispostaX(AGE_SETT, {0x00, 0x05, 0x04}), ctx, configurati);
    EXPECT_FALSE(aggiorna);
    EXPECT_FALSE(Confermato());
}

}  // namespace
