#include "bit_helpers.h"

#include <algorithm>
#include <array>

#include "common/cp1252.h"

bool Bit_Test(uint8_t valore, uint8_t bit) {
    if (bit > 7) return false;
    return (valore >> bit) & 1u;
}

void Bit_Set(uint8_t& valore, uint8_t bit, bool acceso) {
    if (bit > 7) return;
    const auto maschera = static_cast<uint8_t>(1u << bit);
    valore = acceso ? static_cast<uint8_t>(valore | maschera) : static_cast<uint8_t>(valore & ~maschera);
}

uint8_t Shift_Left_Byte(uint8_t valore, uint8_t n) {
    if (n > 7) return 0;
    return static_cast<uint8_t>((static_cast<unsigned>(valore) << n) & 0xFFu);
}

uint8_t Shift_Right_Byte(uint8_t valore, uint8_t n) {
    if (n > 7) return 0;
    return static_cast<uint8_t>(valore >> n);
}

int32_t Power_2(int i) {
    static std::array<int32_t, 32> tabella{};
    if (tabella[0] == 0) {
        uint32_t p = 1;
        for (auto& voce : tabella) {
            voce = static_cast<int32_t>(p);
            p <<= 1;
        }
    }
    if (i < 0 || i > 31) return 0;
    return tabella[static_cast<std::size_t>(i)];
}

int16_t Shift_Left_Word(int16_t valore, int16_t n) {
    Assert_Debug(n >= 0 && n <= 15, QString());
    if (n < 0 || n > 15) return 0;
    const uint32_t v = static_cast<uint16_t>(valore);
    return static_cast<int16_t>(static_cast<uint16_t>((v * static_cast<uint32_t>(Power_2(n))) & 0xFFFFu));
}

int16_t Shift_Right_Word(int16_t valore, int16_t n) {
    Assert_Debug(n >= 0 && n <= 15, QString());
    if (n == 0) return valore;
    if (n < 0 || n > 15) return 0;
    const uint32_t v = static_cast<uint16_t>(valore);
    return static_cast<int16_t>(v / static_cast<uint32_t>(Power_2(n)));
}

QString Bytes_A_Stringa(QByteArrayView bytes, int n) {
    if (n < 0) n = 0;
    return DaCp1252(bytes.first(std::min<qsizetype>(n, bytes.size())));
}
