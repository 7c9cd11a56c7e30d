#pragma once
#include <QString>
#include <array>
#include <optional>

// The 36 stream formats the voice can be given, from "SAFT8kHz8BitMono" (code 4)
// to "SAFT48kHz16BitStereo" (code 39): nine sample rates, each as 8-bit mono,
// 8-bit stereo, 16-bit mono and 16-bit stereo.
struct SpeechFormat {
    QString name;
    int code = 0;
    int sampleRate = 0;
    int bits = 0;
    int channels = 0;
};

inline constexpr int kSpeechFormatCount = 36;
const std::array<SpeechFormat, kSpeechFormatCount>& SpeechFormats();
std::optional<SpeechFormat> SpeechFormatByCode(int code);
