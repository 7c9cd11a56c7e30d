#include "speech_voice.h"

#include <espeak-ng/speak_lib.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>

#include "zub/console/audio_formats.h"
#include "zub/console/speech_engine.h"

struct SpeechVoice::Output {
    QAudioDevice device;
};

SpeechVoice::SpeechVoice(QObject* parent) : QObject(parent), device_(std::make_unique<Output>()) {}
SpeechVoice::~SpeechVoice() = default;

bool SpeechVoice::setVoice(int index) {
    const QString name = SpeechEngine::VoiceName(index);
    if (name.isEmpty()) return false;
    if (espeak_SetVoiceByName(name.toUtf8().constData()) != EE_OK) return false;
    voice_ = index;
    return true;
}

// Rate 10 speaks three times as fast as rate 0, rate -10 three times as slowly.
int SpeechVoice::wordsPerMinute() const {
    const double wpm = espeakRATE_NORMAL * std::pow(3.0, rate_ / 10.0);
    return std::clamp(static_cast<int>(std::lround(wpm)), static_cast<int>(espeakRATE_MINIMUM),
                      static_cast<int>(espeakRATE_MAXIMUM));
}

void SpeechVoice::setRate(int rate) {
    rate_ = std::clamp(rate, -10, 10);
    if (SpeechEngine::Available()) espeak_SetParameter(espeakRATE, wordsPerMinute(), 0);
}

bool SpeechVoice::setAudioOutput(int index) {
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    if (index < 0 || index >= outputs.size()) return false;
    device_->device = outputs[index];
    output_ = index;
    return true;
}

bool SpeechVoice::setFormat(int code) {
    const auto f = SpeechFormatByCode(code);
    if (!f || device_->device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(f->sampleRate);
    format.setChannelCount(f->channels);
    format.setSampleFormat(f->bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device_->device.isFormatSupported(format)) return false;
    format_ = code;
    return true;
}
