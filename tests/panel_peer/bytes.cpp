#include "panel_peer/bytes.h"

#include <cctype>

namespace panel_peer {

std::string ToHex(const Bytes& bytes, bool spaced) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (spaced && i > 0) text += ' ';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

namespace {
int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ParseHex(std::string_view text, Bytes& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        // A token of one digit is one byte ("5" = 05); longer tokens are read two digits at a time.
        std::size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        std::string_view token = text.substr(i, end - i);
        if (token.size() > 1 && token.size() % 2 != 0) return false;
        if (token.size() == 1) {
            int v = Nibble(token[0]);
            if (v < 0) return false;
            out.push_back(static_cast<std::uint8_t>(v));
        } else {
            for (std::size_t k = 0; k < token.size(); k += 2) {
                int hi = Nibble(token[k]);
                int lo = Nibble(token[k + 1]);
                if (hi < 0 || lo < 0) return false;
                out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
            }
        }
        i = end;
    }
    return true;
}

}  // namespace panel_peer
