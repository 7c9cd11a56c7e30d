#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace panel_peer {

using Bytes = std::vector<std::uint8_t>;

// "08 36 00" with blanks, or "083600" without.
std::string ToHex(const Bytes& bytes, bool spaced = true);

// Reads hexadecimal bytes separated by blanks ("08 36 00") or run together ("083600").
bool ParseHex(std::string_view text, Bytes& out);

}  // namespace panel_peer
