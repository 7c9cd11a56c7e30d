#pragma once
#include <QByteArray>
#include <cstdint>
#include <vector>

// Turns the engine's 16-bit mono PCM into the stream format of the voice:
// another sample rate (linear interpolation, enough for speech), 8-bit
// unsigned or 16-bit signed samples, one or two channels. The input comes in
// pieces; the converter carries what it needs from one piece to the next.
class PcmConverter {
public:
    PcmConverter(int rateIn, int rateOut, int bitsOut, int channelsOut);

    QByteArray Converti(const std::int16_t* samples, int count);
    // The samples still held back at the end of the input.
    QByteArray Fine();

private:
    void Scrivi(QByteArray& out, double value) const;
    QByteArray Produci(bool fine);

    int rateIn_, rateOut_, bits_, channels_;
    std::vector<std::int16_t> pending_;  // input from sample base_ on
    std::int64_t base_ = 0;
    std::int64_t prodotti_ = 0;  // output samples made so far (per channel)
};
