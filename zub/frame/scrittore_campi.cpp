#include "scrittore_campi.h"

#include <bit>

#include "common/cp1252.h"

void ScrittoreCampi::Byte(std::uint8_t v) { out_.append(static_cast<char>(v)); }

void ScrittoreCampi::Intero(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out_.append(static_cast<char>(u & 0xFF));
    out_.append(static_cast<char>(u >> 8));
}

void ScrittoreCampi::Lungo(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out_.append(static_cast<char>((u >> (8 * i)) & 0xFF));
}

void ScrittoreCampi::Singolo(float v) { Lungo(std::bit_cast<std::int32_t>(v)); }

void ScrittoreCampi::Booleano(bool v) { Intero(v ? -1 : 0); }

void ScrittoreCampi::Testo(const QString& v) {
    QByteArray b = ACp1252(v);
    if (b.size() > 0xFFFF) b.truncate(0xFFFF);
    Intero(static_cast<std::int16_t>(static_cast<std::uint16_t>(b.size())));
    out_.append(b);
}

void ScrittoreCampi::TestoFisso(const QString& v, int lunghezza) {
    QByteArray b = ACp1252(v);
    if (b.size() > lunghezza) b.truncate(lunghezza);
    out_.append(b);
    out_.append(QByteArray(lunghezza - b.size(), '\0'));
}

void ScrittoreCampi::Bytes(const std::uint8_t* src, int n) {
    out_.append(reinterpret_cast<const char*>(src), n);
}
