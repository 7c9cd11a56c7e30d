#pragma once
// Customer files built byte by byte from the record layouts, independently of
// the codec: each record is a list of field kinds in file order.
//   B byte, I 16-bit, L 32-bit, S single, O Boolean (-1/0), T text with length,
//   F30 fixed 30-byte text, R<n> n raw bytes.
#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace fixture {

inline std::string Ripeti(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

inline std::string Mappa() { return "T T S S I I R20 "; }
inline std::string Collegamento() { return "T T T T R10 T T T T T "; }
inline std::string Zona() {
    return "O T T T B S S I I S S I I I B I " + Collegamento() + "B B O O R4 T T " +
           "R12 O R2 O O R10 " +   // audio
           "R12 O R2 O O B R9 " +  // log
           "R10 I I O O R2 O O R6 ";  // camera
}
inline std::string Telecamera() { return "O B S S I I I R1 " + Collegamento() + "R1 B R640 T T "; }
inline std::string PuntoAccesso() { return "O T T T B S S I I I B R2 B B R2 T T T R116 O O O O O "; }
inline std::string Codici() { return "I " + Ripeti("T ", 40); }
inline std::string MessaggiZona() { return "R16 "; }
inline std::string Email() { return "T T T T T B "; }
inline std::string TelecameraExtra() { return "B R19 " + Ripeti("F30 ", 10); }
inline std::string Cliente() {
    return "T I R4 B T R8 T T T T T " + Ripeti("T ", 65) + "T T B I I I I I B B R65 B R2 " + Ripeti(Mappa(), 64) +
           "T " + Ripeti("B ", 11) + "I I B " + Ripeti("T ", 10) + "T I I B B B B R2 B I B R4 L B ";
}

// The nine blocks, in file order.
inline std::vector<std::string> Blocchi() {
    return {Cliente(),
            Ripeti(Zona(), 700),
            Ripeti(Zona(), 250),
            Ripeti(Telecamera(), 250),
            Ripeti(PuntoAccesso(), 250),
            Codici(),
            Ripeti(MessaggiZona(), 700),
            Email(),
            Ripeti(TelecameraExtra(), 250)};
}

// Fills a layout: with gen null every value is zero and every text empty,
// else random values (Booleans -1 or 0, finite singles, texts of 0..20 bytes).
inline QByteArray Costruisci(const std::string& layout, std::mt19937* gen) {
    QByteArray out;
    auto byte = [&]() -> char { return gen ? static_cast<char>((*gen)() & 0xFF) : 0; };
    std::size_t i = 0;
    while (i < layout.size()) {
        if (layout[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t j = layout.find(' ', i);
        if (j == std::string::npos) j = layout.size();
        const std::string t = layout.substr(i, j - i);
        i = j;
        switch (t[0]) {
            case 'B': out.append(byte()); break;
            case 'I': out.append(byte()); out.append(byte()); break;
            case 'L': for (int k = 0; k < 4; ++k) out.append(byte()); break;
            case 'S': {
                const float v = gen ? static_cast<float>(static_cast<int>((*gen)() % 200000) - 100000) / 7.0f : 0.0f;
                std::uint32_t u;
                std::memcpy(&u, &v, 4);
                for (int k = 0; k < 4; ++k) out.append(static_cast<char>((u >> (8 * k)) & 0xFF));
                break;
            }
            case 'O': {
                const char v = (gen && ((*gen)() & 1)) ? char(0xFF) : char(0);
                out.append(v);
                out.append(v);
                break;
            }
            case 'T': {
                const int n = gen ? static_cast<int>((*gen)() % 21) : 0;
                out.append(static_cast<char>(n));
                out.append(char(0));
                for (int k = 0; k < n; ++k) out.append(byte());
                break;
            }
            case 'F': for (int k = 0; k < 30; ++k) out.append(byte()); break;
            case 'R': {
                const int n = std::stoi(t.substr(1));
                for (int k = 0; k < n; ++k) out.append(byte());
                break;
            }
        }
    }
    return out;
}

inline QByteArray FileVuoto() {
    QByteArray out;
    for (const auto& b : Blocchi()) out += Costruisci(b, nullptr);
    return out;
}

inline QByteArray FileCasuale(unsigned seme) {
    std::mt19937 gen(seme);
    QByteArray out;
    for (const auto& b : Blocchi()) out += Costruisci(b, &gen);
    return out;
}

// Offsets of an empty file, from the record sizes.
constexpr int kCliente = 2611;
constexpr int kZona = 170;
constexpr int kTelecamera = 692;
constexpr int kPunto = 162;
constexpr int kInizioZone = 0 + kCliente;
constexpr int kInizioUscite = kInizioZone + 700 * kZona;
constexpr int kInizioTelecamere = kInizioUscite + 250 * kZona;
constexpr int kInizioPunti = kInizioTelecamere + 250 * kTelecamera;
constexpr int kInizioCodici = kInizioPunti + 250 * kPunto;
constexpr int kInizioMessaggi = kInizioCodici + 82;
constexpr int kInizioEmail = kInizioMessaggi + 700 * 16;
constexpr int kInizioExtra = kInizioEmail + 11;

inline void Scrivi16(QByteArray& f, int pos, int v) {
    f[pos] = static_cast<char>(v & 0xFF);
    f[pos + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Puts a text in place of the empty text whose length sits at pos.
inline void InserisciTesto(QByteArray& f, int pos, const QByteArray& cp1252) {
    Scrivi16(f, pos, static_cast<int>(cp1252.size()));
    f.insert(pos + 2, cp1252);
}

}  // namespace fixture
