// The speech set-up of the start-up and the three lists that choose the
// voice, the stream format and the audio output.
#include <QComboBox>
#include <QSignalBlocker>

#include "zub/console/audio_formats.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/console/speech_engine.h"
#include "zub/console/speech_voice.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/form1.h"

namespace {
// Asynchronous (1) + purge what is still being spoken (2) + text with markup (8).
// The voice speaks every text asynchronously with purge, and as plain text.
constexpr std::int32_t kFlagsVoce = 11;
constexpr int kVelocitaVoce = -2;

void Riempi(QComboBox* lista, const QStringList& voci) {
    const QSignalBlocker blocco(lista);
    lista->clear();
    lista->addItems(voci);
    lista->setCurrentIndex(-1);
}
}  // namespace

void Form1::Impostazione_Voce() {
    if (!Voice) {
        Voice = new SpeechVoice(this);
        Console().ImpostaVoce(Voice);
    }
    Riempi(VoiceCB, SpeechEngine::Voices());
    // An index beyond the list leaves it without a selection.
    VoiceCB->setCurrentIndex(
        Cliente().MappaCliente.IndiceVoce < VoiceCB->count() ? Cliente().MappaCliente.IndiceVoce : -1);
    Carica_Formati_Audio();
    FormatCB->setCurrentIndex(FormatCB->findText(QStringLiteral("SAFT22kHz16BitStereo")));
    Voice->setRate(kVelocitaVoce);
    const QStringList uscite = SpeechEngine::AudioOutputs();
    if (!uscite.isEmpty()) {
        Riempi(AudioOutputCB, uscite);
        AudioOutputCB->setEnabled(true);
    } else {
        Riempi(AudioOutputCB, {QStringLiteral("No audio ouput object available")});
        AudioOutputCB->setEnabled(false);
    }
    AudioOutputCB->setCurrentIndex(0);
    FlagsVoce = kFlagsVoce;
    // Without a selection the engine's default voice stays.
    if (VoiceCB->currentIndex() >= 0) Voice->setVoice(VoiceCB->currentIndex());
    ZUB_TRACE(QStringLiteral(" >> Impostazione_Voce : voci ") + QString::number(VoiceCB->count()) +
              QStringLiteral(" uscite ") + QString::number(uscite.size()));
}

void Form1::Carica_Formati_Audio() {
    const QSignalBlocker blocco(FormatCB);
    FormatCB->clear();
    for (const SpeechFormat& f : SpeechFormats()) FormatCB->addItem(f.name, f.code);
    FormatCB->setCurrentIndex(-1);
}

void Form1::VoiceCB_Click() {
    if (Voice && VoiceCB->currentIndex() >= 0) Voice->setVoice(VoiceCB->currentIndex());
}

void Form1::AudioOutputCB_Click() {
    if (!Voice || !AudioOutputCB->isEnabled() || AudioOutputCB->currentIndex() < 0) return;
    if (!Voice->setAudioOutput(AudioOutputCB->currentIndex())) return;
    FormatCB_Click();
}

void Form1::FormatCB_Click() {
    if (!Voice || FormatCB->currentIndex() < 0) return;
    Voice->setFormat(FormatCB->currentData().toInt());
}
