#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "zub/link/tabella_stato.h"

// The state of one peripheral type as the system records report it: unit n
// in entry n (1..32); entry 0 of the attention fields is the central's.
struct DatiPeriferica {
    static constexpr int kUnita = 32;
    static constexpr int kCondizioni = 7;  // condition bits 0..6

    using TabellaUnita = TabellaStato<uint8_t, kUnita>;

    TabellaUnita stato_ATTENZIONE;  // 1: the unit's last record reported an active condition
    // Per condition bit: its last value, and the value its last phrase was produced for.
    std::array<TabellaUnita, kCondizioni> stato_COND, stato_COND_mem;
    // Output-byte bit 4; entry 1 the central's, entry n + 1 that of relay unit n.
    TabellaStato<uint8_t, kUnita + 1> stato_EXTRA, stato_EXTRA_mem;
    TabellaUnita stato_F, stato_F_mem;  // relay units' F mask; _mem 1 while a non-zero mask was seen
    // Relay units' current in mA, taken as an unsigned 16-bit number.
    TabellaStato<uint16_t, kUnita> stato_ASSORBIMENTO;
    TabellaStato<QString, kUnita> stato_ATTENZIONE_STRINGA;  // last attention line

    // Going off line: the per-unit values of units 1..32 and every attention
    // text; entry 0 of stato_ATTENZIONE and entry 33 of the extra pair stay.
    void Svuota_OffLine();
};
