#include "speech_voice.h"

#include <espeak-ng/speak_lib.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>

#include "zub/console/audio_formats.h"
#include "zub/console/pcm_converter.h"
#include "zub/console/sink_output.h"
#include "zub/console/speech_engine.h"
#include "zub/console/speech_thread.h"

namespace {
QAudioFormat Formato(int sampleRate, int bits, int channels) {
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}
}  // namespace

SpeechVoice::SpeechVoice(QObject* parent) : SpeechVoice(std::make_unique<SinkOutput>(), parent) {}

SpeechVoice::SpeechVoice(std::unique_ptr<SpeechOutput> output, QObject* parent)
    : QObject(parent), uscita_(output.release()) {
    uscita_->setParent(this);
    connect(uscita_, &SpeechOutput::Riprodotto, this, &SpeechVoice::Riprodotto);
}

SpeechVoice::~SpeechVoice() {
    // Once the thread has run this, no synthesis of ours posts to us any more.
    ++generazione_;
    if (SpeechEngine::Available()) SpeechThread::Instance().Esegui([] {});
    uscita_->Ferma();
}

bool SpeechVoice::setVoice(int index) {
    const QString name = SpeechEngine::VoiceName(index);
    if (!SpeechEngine::ProvaVoce(name)) return false;
    voiceName_ = name;
    voice_ = index;
    return true;
}

// Rate 10 speaks three times as fast as rate 0, rate -10 three times as slowly.
int SpeechVoice::wordsPerMinute() const {
    const double wpm = espeakRATE_NORMAL * std::pow(3.0, rate_ / 10.0);
    return std::clamp(static_cast<int>(std::lround(wpm)), static_cast<int>(espeakRATE_MINIMUM),
                      static_cast<int>(espeakRATE_MAXIMUM));
}

void SpeechVoice::setRate(int rate) { rate_ = std::clamp(rate, -10, 10); }

bool SpeechVoice::setAudioOutput(int index) {
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    if (index < 0 || index >= outputs.size() || outputs[index].isNull()) return false;
    uscita_->ImpostaDispositivo(outputs[index]);
    output_ = index;
    Prepara();
    return true;
}

bool SpeechVoice::setFormat(int code) {
    const auto f = SpeechFormatByCode(code);
    if (!f || !uscita_->FormatoAccettato(Formato(f->sampleRate, f->bits, f->channels))) return false;
    format_ = code;
    Prepara();
    return true;
}

QAudioFormat SpeechVoice::streamFormat() const {
    if (const auto f = SpeechFormatByCode(format_)) return Formato(f->sampleRate, f->bits, f->channels);
    return Formato(SpeechEngine::SampleRate(), 16, 1);
}

void SpeechVoice::speak(const QString& text) {
    purge();
    if (text.trimmed().isEmpty() || !SpeechEngine::Available()) return;
    formatoCorrente_ = streamFormat();
    // Nothing is synthesised for an output that could not play it.
    if (!uscita_->FormatoAccettato(formatoCorrente_)) return;
    const quint64 numero = ++generazione_;
    corrente_ = numero;
    const int hz = formatoCorrente_.sampleRate();
    const int bits = formatoCorrente_.sampleFormat() == QAudioFormat::UInt8 ? 8 : 16;
    const int canali = formatoCorrente_.channelCount();
    SpeechThread::Instance().Accoda(
        [this, numero, text, voce = voiceName_, wpm = wordsPerMinute(), hz, bits, canali] {
            if (generazione_ != numero) return;
            PcmConverter conv(SpeechEngine::SampleRate(), hz, bits, canali);
            auto invia = [this, numero](const QByteArray& pcm) {
                if (pcm.isEmpty()) return;
                QMetaObject::invokeMethod(
                    this, [this, numero, pcm] { Pcm(numero, pcm); }, Qt::QueuedConnection);
            };
            SpeechEngine::Sintetizza(text, voce, wpm, [&](const std::int16_t* samples, int count) {
                if (generazione_ != numero) return false;
                invia(conv.Converti(samples, count));
                return true;
            });
            if (generazione_ != numero) return;
            invia(conv.Fine());
            QMetaObject::invokeMethod(
                this, [this, numero] { SintesiFinita(numero); }, Qt::QueuedConnection);
        });
}

// The engine's start and the output's first opening take milliseconds that the
// window thread must not spend on a tick: they are paid when the output or the
// format is applied.
void SpeechVoice::Prepara() {
    if (SpeechEngine::Available()) uscita_->Prepara(streamFormat());
}

void SpeechVoice::Pcm(quint64 generazione, const QByteArray& pcm) {
    if (generazione != corrente_) return;
    if (!aperta_) {
        if (!uscita_->Apri(formatoCorrente_)) {
            Abbandona();
            return;
        }
        aperta_ = true;
        emit startStream();
        if (generazione != corrente_) return;  // purged by a handler
    }
    uscita_->Scrivi(pcm);
}

void SpeechVoice::SintesiFinita(quint64 generazione) {
    if (generazione != corrente_) return;
    if (!aperta_) {
        Abbandona();  // nothing came out, nothing to hear
        return;
    }
    uscita_->Chiudi();
}

void SpeechVoice::Riprodotto() {
    if (!corrente_ || !aperta_) return;
    corrente_ = 0;
    aperta_ = false;
    emit endStream();
}

void SpeechVoice::Abbandona() {
    ++generazione_;
    corrente_ = 0;
    aperta_ = false;
    uscita_->Ferma();
}

void SpeechVoice::purge() {
    ++generazione_;
    if (!corrente_) return;
    const bool avviata = aperta_;
    Abbandona();
    if (avviata) emit endStream();
}
