#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// What the speech engine offers: the installed voices (espeak-ng) and the
// audio outputs (Qt Multimedia). Both lists are empty when the engine or the
// audio system is missing. Every espeak-ng call runs on the SpeechThread.
namespace SpeechEngine {

// False when espeak-ng cannot start (no voice data); tried once per run.
bool Available();
// The engine's sample rate (16-bit mono), 0 without the engine.
int SampleRate();
// Descriptions of the installed voices, in the engine's own order.
QStringList Voices();
// The engine's name of voice i (0-based), empty when there is none.
QString VoiceName(int index);
// The engine takes the voice of that name.
bool ProvaVoce(const QString& name);
// Descriptions of the audio outputs.
QStringList AudioOutputs();

// On the SpeechThread only: synthesises text (plain UTF-8, no markup) with
// that voice (empty: the engine's default) and words a minute, handing each
// piece of PCM to blocco; blocco returning false stops the synthesis. False
// when the engine refused the text or was stopped.
using BloccoPcm = std::function<bool(const std::int16_t* samples, int count)>;
bool Sintetizza(const QString& testo, const QString& voce, int wpm, const BloccoPcm& blocco);

}  // namespace SpeechEngine
