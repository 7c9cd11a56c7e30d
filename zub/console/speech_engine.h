#pragma once
#include <QString>
#include <QStringList>

// What the speech engine offers: the installed voices (espeak-ng) and the
// audio outputs (Qt Multimedia). Both lists are empty when the engine or the
// audio system is missing.
namespace SpeechEngine {

// False when espeak-ng cannot start (no voice data); tried once per run.
bool Available();
// Descriptions of the installed voices, in the engine's own order.
QStringList Voices();
// The engine's name of voice i (0-based), empty when there is none.
QString VoiceName(int index);
// Descriptions of the audio outputs.
QStringList AudioOutputs();

}  // namespace SpeechEngine
