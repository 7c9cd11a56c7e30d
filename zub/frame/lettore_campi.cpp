#include "lettore_campi.h"

#include <QIODevice>
#include <QVarLengthArray>
#include <bit>
#include <cstring>

#include "common/cp1252.h"

bool LettoreCampi::Leggi(char* dest, int n) {
    if (n <= 0) return completo_;
    if (completo_) {
        qint64 letti = 0;
        while (letti < n) {
            const qint64 r = dati_.read(dest + letti, n - letti);
            if (r <= 0) break;
            letti += r;
        }
        if (letti == n) return true;
        completo_ = false;
    }
    std::memset(dest, 0, static_cast<std::size_t>(n));
    return false;
}

std::uint8_t LettoreCampi::Byte() {
    char b = 0;
    Leggi(&b, 1);
    return static_cast<std::uint8_t>(b);
}

std::int16_t LettoreCampi::Intero() {
    unsigned char b[2];
    Leggi(reinterpret_cast<char*>(b), 2);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}

std::int32_t LettoreCampi::Lungo() {
    unsigned char b[4];
    Leggi(reinterpret_cast<char*>(b), 4);
    const std::uint32_t u = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
                            (std::uint32_t(b[3]) << 24);
    return static_cast<std::int32_t>(u);
}

float LettoreCampi::Singolo() { return std::bit_cast<float>(Lungo()); }

bool LettoreCampi::Booleano() { return Intero() != 0; }

QString LettoreCampi::Testo() {
    const auto lunghezza = static_cast<std::uint16_t>(Intero());
    if (!completo_ || lunghezza == 0) return {};
    QVarLengthArray<char, 256> buf(lunghezza);
    // A length that runs past the end is a text that was never written whole.
    if (!Leggi(buf.data(), lunghezza)) return {};
    return DaCp1252(QByteArrayView(buf.data(), lunghezza));
}

QString LettoreCampi::TestoFisso(int lunghezza) {
    QVarLengthArray<char, 64> buf(lunghezza);
    Leggi(buf.data(), lunghezza);  // zeros past the end, like a cleared one
    return DaCp1252(QByteArrayView(buf.data(), lunghezza));
}

void LettoreCampi::Bytes(std::uint8_t* dest, int n) { Leggi(reinterpret_cast<char*>(dest), n); }
