#pragma once
#include <cstddef>
#include <cstdint>

// The fuzzer's bytes read one at a time; past the end they read as 0.
class Ingresso {
public:
    Ingresso(const uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    bool Finito() const { return i_ >= n_; }
    uint8_t Byte() { return i_ < n_ ? d_[i_++] : 0; }

private:
    const uint8_t* d_;
    std::size_t n_;
    std::size_t i_ = 0;
};
