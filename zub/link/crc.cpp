#include "zub/link/crc.h"

#include <array>

namespace {

// One byte the long way: eight shifts, each message bit entering at bit 0.
constexpr uint16_t CrcBitPerBit(uint16_t registro, uint8_t data) {
    for (int i = 0; i < 8; ++i) {
        const bool alto = (registro & 0x8000u) != 0;
        registro = static_cast<uint16_t>(registro << 1);
        if (data & 0x80u) registro |= 0x0001u;
        data = static_cast<uint8_t>(data << 1);
        if (alto) registro ^= 0x1021u;
    }
    return registro;
}

// What the eight shifts XOR into the register, which depends on its high byte only.
constexpr std::array<uint16_t, 256> kTabellaCrc = [] {
    std::array<uint16_t, 256> t{};
    for (int h = 0; h < 256; ++h)
        t[static_cast<std::size_t>(h)] = CrcBitPerBit(static_cast<uint16_t>(h << 8), 0);
    return t;
}();

}  // namespace

uint16_t Calcola_CRC(uint16_t& crc, uint8_t data) {
    crc = static_cast<uint16_t>(((crc << 8) | data) ^ kTabellaCrc[crc >> 8]);
    return crc;
}

uint16_t CalcolaCrcBlocco(std::span<const uint8_t> bytes) {
    uint16_t crc = 0xFFFF;
    for (uint8_t b : bytes) Calcola_CRC(crc, b);
    return crc;
}
