#pragma once
// The voice's PCM caught before the sink: what an utterance would have played,
// in the format it would have been played in.
#include <QAudioFormat>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "zub/console/speech_output.h"

class CatturaPcm : public SpeechOutput {
public:
    void ImpostaDispositivo(const QAudioDevice&) override {}
    bool FormatoAccettato(const QAudioFormat&) const override { return true; }
    bool Apri(const QAudioFormat& f) override {
        formato = f;
        pcm.clear();
        ++aperture;
        return true;
    }
    void Scrivi(const QByteArray& b) override { pcm += b; }
    // Heard at once, after the event loop turns, as a device would report it.
    void Chiudi() override {
        QTimer::singleShot(0, this, [this] { emit Riprodotto(); });
    }
    void Ferma() override { ++fermate; }

    QAudioFormat formato;
    QByteArray pcm;
    int aperture = 0, fermate = 0;
};

// Runs the event loop until cond holds or ms have passed.
inline bool Attendi(const std::function<bool()>& cond, int ms) {
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return cond();
}

// The loudest sample of 8-bit unsigned or 16-bit signed little-endian PCM.
inline int Picco(const QByteArray& pcm, QAudioFormat::SampleFormat formato) {
    int picco = 0;
    if (formato == QAudioFormat::UInt8) {
        for (char c : pcm) picco = std::max(picco, std::abs(static_cast<std::uint8_t>(c) - 128) * 256);
        return picco;
    }
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2) {
        const auto s = static_cast<std::int16_t>(static_cast<std::uint8_t>(pcm[i]) |
                                                 (static_cast<std::uint8_t>(pcm[i + 1]) << 8));
        picco = std::max(picco, std::abs(static_cast<int>(s)));
    }
    return picco;
}
