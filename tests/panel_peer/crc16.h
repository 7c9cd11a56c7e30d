#pragma once

#include <cstddef>
#include <cstdint>

namespace panel_peer {

// The panel's CRC: register preset 0xFFFF, polynomial 0x1021, the message bits themselves shifted
// into bit 0 (no appended zero bits), no reflection and no final exclusive-or.
std::uint16_t Crc16Step(std::uint16_t reg, std::uint8_t byte);
std::uint16_t Crc16(const std::uint8_t* data, std::size_t size);

}  // namespace panel_peer
