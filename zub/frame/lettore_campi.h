#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "zub/frame/cliente_dati.h"

class QIODevice;

// Reads the fields of a customer file one by one: little-endian numbers, a
// Boolean as a 16-bit -1/0, a text as a 16-bit length and that many bytes of
// code page 1252, a fixed text as its bytes alone.
// A field that runs past the end of the data reads as zero or empty, and so
// does every field after it; Completo() then tells that the data ended early.
class LettoreCampi {
public:
    explicit LettoreCampi(QIODevice& dati) : dati_(dati) {}

    std::uint8_t Byte();
    std::int16_t Intero();
    std::int32_t Lungo();
    float Singolo();
    bool Booleano();
    QString Testo();
    QString TestoFisso(int lunghezza);
    void Bytes(std::uint8_t* dest, int n);

    bool Completo() const { return completo_; }

    // One field of each type, so the record lists can be written once.
    void operator()(std::uint8_t& v) { v = Byte(); }
    void operator()(std::int16_t& v) { v = Intero(); }
    void operator()(std::int32_t& v) { v = Lungo(); }
    void operator()(float& v) { v = Singolo(); }
    void operator()(bool& v) { v = Booleano(); }
    void operator()(QString& v) { v = Testo(); }
    template <std::size_t N>
    void operator()(std::array<std::uint8_t, N>& v) {
        Bytes(v.data(), static_cast<int>(N));
    }
    template <std::size_t N>
    void operator()(::TestoFisso<N>& v) {
        v.testo = TestoFisso(static_cast<int>(N));
    }

private:
    // Fills n bytes, zeros past the end; false when the data ended.
    bool Leggi(char* dest, int n);

    QIODevice& dati_;
    bool completo_ = true;
};
