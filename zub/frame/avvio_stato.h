#pragma once
#include <cstdint>

// Run state of the start-up and of the window's size.
struct StatoAvvio {
    bool CaricamentoInCorso = false;  // Form1.Load is running: resizes restore nothing
    // Size the standalone window is held to, twips. 32 bits: a window wider
    // than 2184 pixels must not overflow.
    std::int32_t DimensioniFinestraAltezza = 0;
    std::int32_t DimensioniFinestraLarghezza = 0;
    // Window position after the layout, twips; taken only for a customer read from its file.
    std::int32_t PosizioneInizialeFinestraLeft = 0;
    std::int32_t PosizioneInizialeFinestraTop = 0;
    std::uint8_t ModelloCentrale = 0;  // panel model of the installation, 0..7
};

StatoAvvio& Avvio();
