#pragma once
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// "08 36 00 61" -> {0x08, 0x36, 0x00, 0x61}
inline std::vector<uint8_t> Hex(const std::string& testo) {
    std::vector<uint8_t> bytes;
    std::istringstream in(testo);
    std::string parola;
    while (in >> parola) bytes.push_back(static_cast<uint8_t>(std::stoul(parola, nullptr, 16)));
    return bytes;
}

inline std::string HexText(const std::vector<uint8_t>& bytes) {
    static const char* cifre = "0123456789ABCDEF";
    std::string testo;
    for (uint8_t b : bytes) {
        if (!testo.empty()) testo += ' ';
        testo += cifre[b >> 4];
        testo += cifre[b & 15];
    }
    return testo;
}
