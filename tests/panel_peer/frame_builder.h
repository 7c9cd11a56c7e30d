#pragma once

#include <cstdint>

#include "panel_peer/bytes.h"

namespace panel_peer {

constexpr std::uint8_t kSync = 0x36;
constexpr std::uint8_t kEndCode = 0x54;     // end of a protocol X reply burst
constexpr std::size_t kMaxFrameData = 247;  // L is one byte: 255 - 8

// Frames a payload (code or class, bytes 4 to 6, data): L, 0x36, 0, the payload, CRC high, CRC low.
Bytes BuildFrame(const Bytes& payload);

// A protocol X reply frame: code, session byte, bytes 5 and 6 (00 00 unless given), data.
Bytes XFrame(std::uint8_t code, std::uint8_t session, const Bytes& data = {}, std::uint8_t byte5 = 0,
             std::uint8_t byte6 = 0);
Bytes XEndFrame(std::uint8_t session);

// True when the last two bytes are the CRC of the rest and L matches the size.
bool FrameIsSound(const Bytes& frame);

}  // namespace panel_peer
