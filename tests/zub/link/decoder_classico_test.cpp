#include "zub/link/decoder_classico.h"

#include <gtest/gtest.h>

#include <vector>

#include "messaggi_prova.h"
#include "zub/link/codici_protocollo.h"

namespace {

// The zone objects that read 1 among 1..n.
std::vector<int> Accese(const StatoTabelle::TabellaZone& tab, int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        if (tab[i]) v.push_back(i);
    return v;
}
std::vector<int> UsciteAccese(const StatoTabelle& t) {
    std::vector<int> v;
    for (int i = 1; i <= StatoTabelle::kUscite; ++i)
        if (t.stato_oc[i]) v.push_back(i);
    return v;
}

struct CasoZone {
    const char* nome;
    uint8_t coding;
    std::vector<uint8_t> dati;
    std::vector<int> prima;  // zones set before the message
    std::vector<int> dopo;   // zones set after it, among 1..700
};

TEST(DecoderClassico, ZoneCodings) {
    const CasoZone casi[] = {
        {"bitmap", COD_BITMAP, {0x05}, {2, 50, 89}, {1, 3, 89}},
        {"bitmap beyond zone 88", COD_BITMAP, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF}, {}, {88}},
        {"list", COD_LISTA, {0, 5}, {2, 89}, {1, 6, 89}},
        {"list beyond zone 88", COD_LISTA, {87, 88, 200}, {}, {88}},
        {"differential", COD_DIFFERENZIALE, {2, 4, 9, 10}, {11, 20}, {5, 10, 20}},
        {"differential count 0", COD_DIFFERENZIALE, {0, 4, 9}, {5, 10, 20}, {20}},
        {"differential count beyond the list", COD_DIFFERENZIALE, {9, 4, 9}, {}, {5, 10}},
        {"differential without data", COD_DIFFERENZIALE, {}, {3}, {3}},
        {"list reset", COD_LISTA_RESET, {3}, {4, 5}, {5}},
        {"list set beyond 88", COD_LISTA_SET, {255, 0}, {}, {1, 256}},
        {"unknown coding", 9, {0xFF}, {7}, {7}},
    };
    for (const auto& c : casi) {
        StatoTabelle t;
        for (int z : c.prima) t.stato_zone[z] = 1;
        bool aggiorna = false;
        Elabora_Zone(MessaggioClassico(GET_STATO, SEL_STATO_ZONE_DIG, c.coding, c.dati), t, aggiorna);
        EXPECT_EQ(Accese(t.stato_zone, StatoTabelle::kZone), c.dopo) << c.nome;
        EXPECT_TRUE(aggiorna) << c.nome;
    }
}

TEST(DecoderClassico, SelectorChoosesTheZoneTable) {
    StatoTabelle t;
    bool aggiorna = false;
    Elabora_Zone(MessaggioClassico(GET_STATO, SEL_TAMPER_ZONE, COD_LISTA_SET, {0}), t, aggiorna);
    Elabora_Zone(MessaggioClassico(GET_STATO, SEL_BYPASS_ZONE, COD_LISTA_SET, {1}), t, aggiorna);
    Elabora_Zone(MessaggioClassico(GET_STATO, SEL_BATTBASSA_ZONE, COD_BITMAP, {0x04}), t, aggiorna);
    EXPECT_EQ(Accese(t.stato_tamper_zone, 700), std::vector<int>{1});
    EXPECT_EQ(Accese(t.stato_esclus_zone, 700), std::vector<int>{2});
    EXPECT_EQ(Accese(t.stato_battb_zone, 700), std::vector<int>{3});
    EXPECT_TRUE(Accese(t.stato_zone, 700).empty());

    aggiorna = false;
    Elabora_Zone(MessaggioClassico(GET_STATO, SEL_USCITA_OC_DIG, COD_LISTA_SET, {0}), t, aggiorna);
    EXPECT_TRUE(UsciteAccese(t).empty()) << "selector 6 is no zone table";
    EXPECT_TRUE(aggiorna);
}

TEST(DecoderClassico, OutputCodings) {
    struct Caso {
        const char* nome;
        uint8_t coding;
        std::vector<uint8_t> dati;
        std::vector<int> prima, dopo;
    };
    const Caso casi[] = {
        {"bitmap, 40 outputs", COD_BITMAP, {0x01, 0, 0, 0, 0x80, 0xFF}, {41}, {1, 40, 41}},
        {"list", COD_LISTA, {0, 39, 40}, {2, 41}, {1, 40, 41}},
        {"list set output 41", COD_LISTA_SET, {40}, {}, {41}},
        {"list set beyond 250", COD_LISTA_SET, {249, 250, 255}, {}, {250}},
        {"differential", COD_DIFFERENZIALE, {1, 0, 1}, {2}, {1}},
    };
    for (const auto& c : casi) {
        StatoTabelle t;
        for (int o : c.prima) t.stato_oc[o] = 1;
        bool aggiorna = false;
        // The output table whatever the selector.
        Elabora_OC(MessaggioClassico(GET_STATO, SEL_STATO_ZONE_DIG, c.coding, c.dati), t, aggiorna);
        EXPECT_EQ(UsciteAccese(t), c.dopo) << c.nome;
        EXPECT_TRUE(aggiorna);
        EXPECT_TRUE(Accese(t.stato_zone, 700).empty());
    }
}

TEST(DecoderClassico, RelaysAndSirens) {
    StatoTabelle t;
    t.stato_rele[2] = 1;
    t.stato_rele[6] = 1;
    bool aggiorna = false;
    Elabora_Rele(MessaggioClassico(GET_STATO, SEL_USCITA_RELE, COD_BITMAP, {0x11}), t, aggiorna);
    EXPECT_TRUE(aggiorna);
    const int rele[] = {1, 0, 0, 0, 1};
    for (int m = 1; m <= 5; ++m) EXPECT_EQ(t.stato_rele[m], rele[m - 1]) << m;
    EXPECT_EQ(t.stato_rele[6], 1);

    Elabora_Sirene(MessaggioClassico(GET_STATO, SEL_USCITA_SIRENE, COD_BITMAP, {0x01}), t, aggiorna);
    for (int m = 1; m <= 5; ++m) EXPECT_EQ(t.stato_sirene[m], 0) << "bit 0 is no siren";
    Elabora_Sirene(MessaggioClassico(GET_STATO, SEL_USCITA_SIRENE, COD_BITMAP, {0x22}), t, aggiorna);
    EXPECT_EQ(t.stato_sirene[1], 1);
    EXPECT_EQ(t.stato_sirene[5], 1);
    EXPECT_EQ(t.stato_sirene[2], 0);
}

TEST(DecoderClassico, Sectors) {
    StatoTabelle t;
    t.stato_settori[3] = 9;
    bool aggiorna = false;
    Elabora_Settori(MessaggioClassico(GET_STATO, SEL_STATO_SETT, 0, {0, 2, 7, 1, 4, 3, 1}), t, aggiorna);
    EXPECT_TRUE(aggiorna);
    EXPECT_EQ(t.stato_settori[1], 2);
    EXPECT_EQ(t.stato_settori[5], 3);
    EXPECT_EQ(t.stato_settori[2], 0) << "a pair cut short is left out";
    EXPECT_EQ(t.stato_settori[3], 9);
    EXPECT_EQ(t.stato_settori[8], 0);
}

TEST(DecoderClassico, OtherCodingsAndMissingDataChangeNothing) {
    struct Caso {
        const char* nome;
        uint8_t selettore, coding;
        std::vector<uint8_t> dati;
    };
    const Caso casi[] = {
        {"relays coded 5", SEL_USCITA_RELE, COD_LISTA, {0xFF}},
        {"relays without data", SEL_USCITA_RELE, COD_BITMAP, {}},
        {"sirens coded 0", SEL_USCITA_SIRENE, 0, {0xFF}},
        {"sirens without data", SEL_USCITA_SIRENE, COD_BITMAP, {}},
        {"tamper output coded 5", SEL_USCITA_TAMPER, COD_LISTA, {0x02}},
        {"sectors coded 4", SEL_STATO_SETT, COD_BITMAP, {0, 2}},
    };
    for (const auto& c : casi) {
        StatoTabelle t;
        bool aggiorna = false;
        const auto m = MessaggioClassico(GET_STATO, c.selettore, c.coding, c.dati);
        switch (c.selettore) {
            case SEL_USCITA_RELE:
                Elabora_Rele(m, t, aggiorna);
                break;
            case SEL_USCITA_SIRENE:
                Elabora_Sirene(m, t, aggiorna);
                break;
            case SEL_USCITA_TAMPER:
                Elabora_Uscita_Tamper(m, aggiorna);
                break;
            default:
                Elabora_Settori(m, t, aggiorna);
                break;
        }
        EXPECT_FALSE(aggiorna) << c.nome;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(t.stato_rele[i], 0) << c.nome;
            EXPECT_EQ(t.stato_sirene[i], 0) << c.nome;
            EXPECT_EQ(t.stato_settori[i], 0) << c.nome;
        }
    }

    bool aggiorna = false;
    Elabora_Uscita_Tamper(MessaggioClassico(GET_STATO, SEL_USCITA_TAMPER, COD_BITMAP, {0x02}), aggiorna);
    EXPECT_TRUE(aggiorna);
}

TEST(DecoderClassico, StaleBytesPastTheMessageAreNotRead) {
    // A longer message leaves its bytes in the buffer; the next, shorter one
    // must not pick them up.
    StatoTabelle t;
    bool aggiorna = false;
    MessaggioRx m = MessaggioClassico(GET_STATO, SEL_STATO_ZONE_DIG, COD_LISTA_SET, {1, 2, 3});
    m.lun_rx = 8;
    Elabora_Zone(m, t, aggiorna);
    EXPECT_EQ(Accese(t.stato_zone, 700), std::vector<int>{2});

    m = MessaggioClassico(GET_STATO, SEL_USCITA_RELE, COD_BITMAP, {0x1F});
    m.lun_rx = 7;
    Elabora_Rele(m, t, aggiorna);
    EXPECT_EQ(t.stato_rele[1], 0);
}

}  // namespace
