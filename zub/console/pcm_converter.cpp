#include "zub/console/pcm_converter.h"

#include <algorithm>
#include <cmath>

PcmConverter::PcmConverter(int rateIn, int rateOut, int bitsOut, int channelsOut)
    : rateIn_(std::max(rateIn, 1)),
      rateOut_(std::max(rateOut, 1)),
      bits_(bitsOut),
      channels_(std::max(channelsOut, 1)) {}

void PcmConverter::Scrivi(QByteArray& out, double value) const {
    const int s = std::clamp(static_cast<int>(std::lround(value)), -32768, 32767);
    for (int c = 0; c < channels_; ++c) {
        if (bits_ == 8) {
            out.append(static_cast<char>(static_cast<std::uint8_t>((s >> 8) + 128)));
        } else {
            const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(s));
            out.append(static_cast<char>(u & 0xFF));
            out.append(static_cast<char>(u >> 8));
        }
    }
}

QByteArray PcmConverter::Converti(const std::int16_t* samples, int count) {
    if (samples && count > 0) pending_.insert(pending_.end(), samples, samples + count);
    return Produci(false);
}

QByteArray PcmConverter::Fine() { return Produci(true); }

// Output sample j stands at input position j * rateIn / rateOut, between two
// input samples; the last input sample stands in for the one after it at the end.
QByteArray PcmConverter::Produci(bool fine) {
    QByteArray out;
    const std::int64_t disponibili = base_ + static_cast<std::int64_t>(pending_.size());
    for (;;) {
        const std::int64_t num = prodotti_ * rateIn_;
        const std::int64_t i = num / rateOut_;
        if (i >= disponibili) break;
        if (i + 1 >= disponibili && !fine) break;
        const double frazione = static_cast<double>(num % rateOut_) / rateOut_;
        const double a = pending_[static_cast<std::size_t>(i - base_)];
        const double b = i + 1 < disponibili ? pending_[static_cast<std::size_t>(i + 1 - base_)] : a;
        Scrivi(out, a + (b - a) * frazione);
        ++prodotti_;
    }
    // Keep the input from the next output's left neighbour on.
    const std::int64_t prossimo = prodotti_ * rateIn_ / rateOut_;
    const std::int64_t via = std::clamp<std::int64_t>(prossimo - base_, 0, pending_.size());
    pending_.erase(pending_.begin(), pending_.begin() + via);
    base_ += via;
    return out;
}
