#pragma once
#include <QtGlobal>
#include <array>
#include <cstddef>

// A state table numbered 0..Max (tables numbered from 1 leave element 0
// unused). An index outside the table reads as a zero value and writes into a
// scratch element, so a bad number from the panel can never reach the next
// table; debug builds stop on it, since every parser checks its numbers first.
template <typename T, int Max>
class TabellaStato {
public:
    static constexpr int kMax = Max;

    T& operator[](int i) {
        Q_ASSERT(Valido(i));
        if (!Valido(i)) {
            scarto_ = T{};
            return scarto_;
        }
        return voci_[static_cast<std::size_t>(i)];
    }
    const T& operator[](int i) const {
        Q_ASSERT(Valido(i));
        static const T zero{};
        return Valido(i) ? voci_[static_cast<std::size_t>(i)] : zero;
    }
    static constexpr bool Valido(int i) { return i >= 0 && i <= Max; }

    // Sets elements da..a (both included, clipped to the table) to v.
    void Riempi(int da, int a, const T& v) {
        if (da < 0) da = 0;
        if (a > Max) a = Max;
        for (int i = da; i <= a; ++i) voci_[static_cast<std::size_t>(i)] = v;
    }

private:
    std::array<T, Max + 1> voci_{};
    T scarto_{};
};
