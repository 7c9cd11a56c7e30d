#include "speech_engine.h"

#include <espeak-ng/speak_lib.h>

#include <QAudioDevice>
#include <QMediaDevices>

namespace SpeechEngine {

bool Available() {
    // Synthesis into our own callback; the sound goes out through Qt Multimedia.
    static const bool ok =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) > 0;
    return ok;
}

namespace {
const espeak_VOICE** VoiceList() { return Available() ? espeak_ListVoices(nullptr) : nullptr; }
}  // namespace

QStringList Voices() {
    QStringList names;
    const espeak_VOICE** list = VoiceList();
    for (int i = 0; list && list[i]; ++i) names.append(QString::fromUtf8(list[i]->name));
    return names;
}

QString VoiceName(int index) {
    const espeak_VOICE** list = VoiceList();
    for (int i = 0; list && list[i]; ++i)
        if (i == index) return QString::fromUtf8(list[i]->name);
    return {};
}

QStringList AudioOutputs() {
    QStringList names;
    for (const QAudioDevice& d : QMediaDevices::audioOutputs()) names.append(d.description());
    return names;
}

}  // namespace SpeechEngine
