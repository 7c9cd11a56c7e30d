#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "zub/link/dati_periferica.h"
#include "zub/link/tabella_stato.h"

// What the protocol X system records tell: the peripheral records per type
// 0..5, the memories of the relay and siren tables and the central's values.
struct StatoSistemaX {
    static constexpr int kTipiPeriferica = 6;

    std::array<DatiPeriferica, kTipiPeriferica> StatoPeriferica;

    // Value of stato_rele / stato_sirene for which the last phrase was produced.
    TabellaStato<uint8_t, 33> stato_rele_mem, stato_sirene_mem;

    uint8_t stato_F_C = 0;              // the central's F mask
    uint8_t stato_F_C_mem = 0;          // 1 while a non-zero mask has been reported
    uint16_t stato_ASSORBIMENTO_C = 0;  // mA, taken as an unsigned 16-bit number
    QString stato_TENS_PSTN;            // "12,5 V" or "--,-- V"
    QString stato_CREDITO_GSM;          // "10,50 €" or "nn,nn €"
    int16_t stato_SEGNALE_GSM = 0;
    uint8_t stato_GUASTO_PSTN = 0, stato_GUASTO_PSTN_mem = 0;
    uint8_t stato_GUASTO_GSM = 0, stato_GUASTO_GSM_mem = 0;
    uint8_t stato_TAMPER_G = 0;  // a record of the last system reply reported condition bit 0 or 1

    DatiPeriferica& Periferica(int tipo) { return StatoPeriferica[static_cast<std::size_t>(tipo)]; }
    const DatiPeriferica& Periferica(int tipo) const {
        return StatoPeriferica[static_cast<std::size_t>(tipo)];
    }

    // Protocol X going off line: the peripheral tables and the attention texts.
    void Azzera_Periferiche_OffLine();
};
