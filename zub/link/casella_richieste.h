#pragma once
#include <array>
#include <cstdint>

#include "zub/link/codici_protocollo.h"

// The one mailbox through which every request reaches the panel: the requester
// sets comandoTP and its parameter, the builder leaves the payload in
// outmsg(1..lung_tx), the transmitter frames it and sets lung_tx back to 0.
struct CasellaRichieste {
    static constexpr int kCapacita = 2500;

    uint8_t comandoTP = TP_CMD_NOACTION;
    // Zone or output number minus 1, arming mode (classic: group * 10 + mode) or event number.
    int16_t ParametroComando = 0;
    uint8_t SettoreComando = 0;                   // protocol X arming: sector 1..64
    uint8_t comandoTPX = 0;                       // kind of the pending operator command
    std::array<uint8_t, kCapacita + 1> outmsg{};  // index 0 unused
    uint8_t lung_tx = 0;                          // 0 = nothing to send
};
