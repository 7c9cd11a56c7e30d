#include "panel_peer/crc16.h"

namespace panel_peer {

std::uint16_t Crc16Step(std::uint16_t reg, std::uint8_t byte) {
    for (int bit = 0; bit < 8; ++bit) {
        const bool top = (reg & 0x8000) != 0;
        reg = static_cast<std::uint16_t>(reg << 1);
        if (byte & 0x80) reg |= 1;
        byte = static_cast<std::uint8_t>(byte << 1);
        if (top) reg ^= 0x1021;
    }
    return reg;
}

std::uint16_t Crc16(const std::uint8_t* data, std::size_t size) {
    std::uint16_t reg = 0xFFFF;
    for (std::size_t i = 0; i < size; ++i) reg = Crc16Step(reg, data[i]);
    return reg;
}

}  // namespace panel_peer
