#pragma once
#include <cstdint>
#include <vector>

#include "zub/link/messaggio_rx.h"

// Received messages built as the receive machine leaves them: header in
// inmsg(1..7), data from inmsg(8), lun_rx the index of the last data byte.

// A protocol X reply: code in inmsg(4), session in inmsg(5).
inline MessaggioRx RispostaX(uint8_t codice, const std::vector<uint8_t>& dati, uint8_t sessione = 7) {
    MessaggioRx m;
    m.inmsg[1] = 6;
    m.inmsg[2] = 0x36;
    m.inmsg[4] = codice;
    m.inmsg[5] = sessione;
    for (std::size_t i = 0; i < dati.size(); ++i) m.inmsg[8 + i] = dati[i];
    m.lun_rx = 7 + static_cast<int>(dati.size());
    return m;
}

// A classic message: class in inmsg(4), selector in inmsg(6), coding in inmsg(7).
inline MessaggioRx MessaggioClassico(uint8_t classe, uint8_t selettore, uint8_t coding,
                                     const std::vector<uint8_t>& dati) {
    MessaggioRx m;
    m.inmsg[1] = static_cast<uint8_t>(6 + dati.size());
    m.inmsg[2] = 0x36;
    m.inmsg[4] = classe;
    m.inmsg[6] = selettore;
    m.inmsg[7] = coding;
    for (std::size_t i = 0; i < dati.size(); ++i) m.inmsg[8 + i] = dati[i];
    m.lun_rx = 7 + static_cast<int>(dati.size());
    return m;
}
