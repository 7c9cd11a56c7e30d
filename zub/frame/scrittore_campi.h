#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "zub/frame/cliente_dati.h"

// Writes the fields of a customer file, the exact counterpart of LettoreCampi.
class ScrittoreCampi {
public:
    explicit ScrittoreCampi(QByteArray& out) : out_(out) {}

    void Byte(std::uint8_t v);
    void Intero(std::int16_t v);
    void Lungo(std::int32_t v);
    void Singolo(float v);
    void Booleano(bool v);
    // Longer than 65535 bytes cannot be stored: the text is cut there.
    void Testo(const QString& v);
    // Cut or padded with zero bytes to the length.
    void TestoFisso(const QString& v, int lunghezza);
    void Bytes(const std::uint8_t* src, int n);

    void operator()(const std::uint8_t& v) { Byte(v); }
    void operator()(const std::int16_t& v) { Intero(v); }
    void operator()(const std::int32_t& v) { Lungo(v); }
    void operator()(const float& v) { Singolo(v); }
    void operator()(const bool& v) { Booleano(v); }
    void operator()(const QString& v) { Testo(v); }
    template <std::size_t N>
    void operator()(const std::array<std::uint8_t, N>& v) {
        Bytes(v.data(), static_cast<int>(N));
    }
    template <std::size_t N>
    void operator()(const ::TestoFisso<N>& v) {
        TestoFisso(v.testo, static_cast<int>(N));
    }

private:
    QByteArray& out_;
};
