#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>

#include "zub/frame/run_state.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/decoder_classico.h"
#include "zub/link/x_elabora_stati.h"
#include "zub/link/x_elabora_system.h"

namespace {

class SinkVuoto : public SinkInfoSistema {
public:
    int righe = 0;
    bool Info_Aperto() const override { return true; }
    void AggiungiInfoList(const QString&) override { ++righe; }
    void AggiungiTestoEmail(const QString&) override {}
};

// Bytes a panel might send: mostly near the values the parsers look at.
uint8_t ByteVerosimile(std::mt19937& g) {
    static constexpr uint8_t kTipici[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x07, 0x08, 0x11, 0x15, 0x20,
                                          0x21, 0x22, 0x28, 0x52, 0x58, 0x80, 0xA0, 0xBC, 0xBD, 0xFA, 0xFF};
    if (g() % 3 == 0) return static_cast<uint8_t>(g());
    return kTipici[g() % std::size(kTipici)];
}

// A malformed message: random header and data, a length that may be short,
// long, negative or past the buffer, and stale bytes behind it.
void Riempi(std::mt19937& g, MessaggioRx& m) {
    const int n =
        (g() % 20 == 0) ? static_cast<int>(g() % MessaggioRx::kCapacita) : static_cast<int>(g() % 300);
    for (int k = 1; k <= std::min(n + 20, MessaggioRx::kCapacita); ++k)
        m.inmsg[static_cast<std::size_t>(k)] = ByteVerosimile(g);
    switch (g() % 8) {
        case 0:
            m.lun_rx = static_cast<int>(g() % 8);
            break;
        case 1:
            m.lun_rx = -static_cast<int>(g() % 5);
            break;
        case 2:
            m.lun_rx = MessaggioRx::kCapacita + static_cast<int>(g() % 100);
            break;
        default:
            m.lun_rx = 7 + n;
            break;
    }
}

// No parser writes element 0 of a table, nor a zone flag other than 0 or 1.
void Controlla(const StatoTabelle& t) {
    for (auto* z : {&t.stato_zone, &t.stato_tamper_zone, &t.stato_esclus_zone, &t.stato_attiva_zone,
                    &t.stato_battb_zone, &t.stato_allarme_zone, &t.stato_allarme_zone_prec,
                    &t.stato_sopravv_zone, &t.reset_allarme_zone}) {
        ASSERT_EQ((*z)[0], 0);
        for (int i = 1; i <= StatoTabelle::kZone; ++i) ASSERT_LE((*z)[i], 1) << i;
    }
    ASSERT_EQ(t.stato_oc[0], 0);
    ASSERT_EQ(t.stato_settori[0], 0);
    ASSERT_EQ(t.stato_rele[0], 0);
    ASSERT_EQ(t.stato_sirene[0], 0);
}

TEST(ParserCasuali, MalformedRepliesNeverCrashOrWriteOutOfRange) {
    std::mt19937 g(20240611);
    TestiLingua testi(kMessaggiZub);
    auto m = std::make_unique<MessaggioRx>();
    StatoTabelle t;
    StatoSistemaX s;
    SinkVuoto sink;
    VersioneProtocolloX versione;
    bool aggiorna = false, clear = false, eseguito = true, arrivata = false;
    uint8_t tpx = TP_CMD_ESCLS;
    ContestoParserX ctx{t, aggiorna, clear, eseguito, tpx, arrivata};
    const std::array<uint8_t, 4> settori{1, 64, 0, 200};

    for (int i = 0; i < 3000; ++i) {
        Riempi(g, *m);
        const AmbienteSystem amb{testi, static_cast<uint8_t>(g() % 2), QTime(12, 0, 0)};
        switch (i % 11) {
            case 0:
                X_elabora_SysVersion(*m, versione);
                break;
            case 1:
                X_elabora_zone(*m, ctx);
                break;
            case 2:
                X_elabora_zone_add(*m, ctx);
                break;
            case 3:
                X_elabora_OC(*m, ctx);
                break;
            case 4:
                X_elabora_SETT(*m, ctx, settori);
                break;
            case 5:
                X_elabora_SYSTEM(*m, s, t, amb, sink);
                break;
            case 6:
                Elabora_Zone(*m, t, aggiorna);
                break;
            case 7:
                Elabora_OC(*m, t, aggiorna);
                break;
            case 8:
                Elabora_Rele(*m, t, aggiorna);
                break;
            case 9:
                Elabora_Sirene(*m, t, aggiorna);
                break;
            default:
                Elabora_Settori(*m, t, aggiorna);
                break;
        }
        // The classic helpers take any selector and mode the caller gives.
        if (i % 7 == 0)
            elabora_differenziale(static_cast<int>(g() % 7), *m, t, static_cast<uint8_t>(g() % 12));
        if (i % 5 == 0) t.reset_allarme_zone[1 + static_cast<int>(g() % StatoTabelle::kZone)] = 1;
        if (i % 500 == 0) {
            ASSERT_NO_FATAL_FAILURE(Controlla(t));
        }
        if (i % 13 == 0) {
            eseguito = true;
            tpx = static_cast<uint8_t>(4 + g() % 3);
        }
    }
    ASSERT_NO_FATAL_FAILURE(Controlla(t));
    for (const auto& p : s.StatoPeriferica) ASSERT_LE(p.stato_ATTENZIONE[0], 1);
    EXPECT_GT(sink.righe, 0) << "the inputs reach the attention lines";
}

}  // namespace
