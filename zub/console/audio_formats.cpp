#include "audio_formats.h"

namespace {

std::array<SpeechFormat, kSpeechFormatCount> BuildFormats() {
    struct Rate {
        const char* label;
        int hz;
    };
    constexpr Rate rates[] = {{"8", 8000},   {"11", 11025}, {"12", 12000}, {"16", 16000}, {"22", 22050},
                              {"24", 24000}, {"32", 32000}, {"44", 44100}, {"48", 48000}};
    std::array<SpeechFormat, kSpeechFormatCount> formats;
    int i = 0;
    for (const Rate& r : rates) {
        for (int bits : {8, 16}) {
            for (int channels : {1, 2}) {
                SpeechFormat& f = formats[i];
                f.name = QStringLiteral("SAFT%1kHz%2Bit%3")
                             .arg(QLatin1String(r.label))
                             .arg(bits)
                             .arg(channels == 1 ? QStringLiteral("Mono") : QStringLiteral("Stereo"));
                f.code = 4 + i;
                f.sampleRate = r.hz;
                f.bits = bits;
                f.channels = channels;
                ++i;
            }
        }
    }
    return formats;
}

}  // namespace

const std::array<SpeechFormat, kSpeechFormatCount>& SpeechFormats() {
    static const auto formats = BuildFormats();
    return formats;
}

std::optional<SpeechFormat> SpeechFormatByCode(int code) {
    for (const SpeechFormat& f : SpeechFormats())
        if (f.code == code) return f;
    return std::nullopt;
}
