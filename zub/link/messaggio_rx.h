#pragma once
#include <array>
#include <cstdint>

// A received message as the dispatchers read it: inmsg(k) holds frame byte
// k - 1 for k from 2 on (index 0 unused), further frames of a reply burst
// append their data; lun_rx is its length, 0 = none.
struct MessaggioRx {
    static constexpr int kCapacita = 20000;
    std::array<uint8_t, kCapacita + 1> inmsg{};
    int lun_rx = 0;

    // Byte k, or 0 outside 1..kCapacita, so a short message never reads out of bounds.
    uint8_t operator()(int k) const {
        return (k >= 1 && k <= kCapacita) ? inmsg[static_cast<std::size_t>(k)] : 0;
    }
};
