// The receive machine and the zone parser on the reply burst of 700 zones, as
// the socket handler feeds them once its waits are over: bytes per second.
#include <chrono>
#include <cstdio>
#include <vector>

#include "zub/link/contesto_parser_x.h"
#include "zub/link/pacchetto.h"
#include "zub/link/ricezione_zb.h"
#include "zub/link/stato_tabelle.h"
#include "zub/link/x_elabora_stati.h"

namespace {

constexpr int kZone = 700;
constexpr int kRecordPerFrame = 82;

// AGE_ZONE frames of 82 three-byte records and the end frame, session 7.
std::vector<uint8_t> Burst(uint8_t variante) {
    std::vector<uint8_t> burst;
    for (int primo = 1; primo <= kZone; primo += kRecordPerFrame) {
        std::vector<uint8_t> payload{AGE_ZONE, 7, 0, 0};
        for (int z = primo; z < primo + kRecordPerFrame && z <= kZone; ++z) {
            payload.push_back(uint8_t(z >> 8));
            payload.push_back(uint8_t(z & 0xFF));
            payload.push_back(uint8_t((z + variante) & 0x7F));
        }
        const std::vector<uint8_t> f = Componi_Pacchetto(payload);
        burst.insert(burst.end(), f.begin(), f.end());
    }
    const std::vector<uint8_t> fine = Componi_Pacchetto(std::vector<uint8_t>{AGE_FINE_PACCHETTO, 7, 0, 0});
    burst.insert(burst.end(), fine.begin(), fine.end());
    return burst;
}

}  // namespace

int main() {
    // Two bursts that differ, so every parse sees changes as a live panel would.
    const std::vector<uint8_t> bursts[2] = {Burst(0), Burst(1)};
    RicezioneZb rx(Protocollo_X);
    StatoTabelle tabelle;
    bool aggiorna = false, clear = false, eseguito = false, arrivata = false;
    uint8_t tipo = 0;
    ContestoParserX ctx{tabelle, aggiorna, clear, eseguito, tipo, arrivata};

    constexpr int kGiri = 20000;
    long long byte = 0;
    int completi = 0;
    const auto inizio = std::chrono::steady_clock::now();
    for (int i = 0; i < kGiri; ++i) {
        const std::vector<uint8_t>& b = bursts[i & 1];
        if (rx.read(b) == ReadResult::BurstComplete) {
            X_elabora_zone(rx.messaggio(), ctx);
            ++completi;
        }
        rx.clearMessage();
        byte += static_cast<long long>(b.size());
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    std::printf("700-zone burst: %zu bytes, %d frames\n", bursts[0].size(),
                (kZone + kRecordPerFrame - 1) / kRecordPerFrame + 1);
    std::printf(
        "receive machine + X_elabora_zone: %.1f MB/s, %.0f bursts/s, %.1f us per burst (%d/%d complete)\n",
        double(byte) / s / 1e6, kGiri / s, s / kGiri * 1e6, completi, kGiri);
    return completi == kGiri ? 0 : 1;
}
