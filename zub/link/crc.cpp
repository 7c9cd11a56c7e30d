#include "zub/link/crc.h"

uint16_t Calcola_CRC(uint16_t& crc, uint8_t data) {
    uint16_t registro = crc;
    for (int i = 0; i < 8; ++i) {
        const bool alto = (registro & 0x8000u) != 0;
        registro = static_cast<uint16_t>(registro << 1);
        if (data & 0x80u) registro |= 0x0001u;
        data = static_cast<uint8_t>(data << 1);
        if (alto) registro ^= 0x1021u;
    }
    crc = registro;
    return registro;
}

uint16_t CalcolaCrcBlocco(std::span<const uint8_t> bytes) {
    uint16_t crc = 0xFFFF;
    for (uint8_t b : bytes) Calcola_CRC(crc, b);
    return crc;
}
