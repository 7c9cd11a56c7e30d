#include "zub/console/sink_output.h"

#include <QAudioSink>

#include "zub/console/pcm_queue.h"

SinkOutput::SinkOutput(QObject* parent) : SpeechOutput(parent) {
    svuotamento_.setSingleShot(true);
    connect(&svuotamento_, &QTimer::timeout, this, [this] {
        Ferma();
        emit Riprodotto();
    });
}

// The sink and its queue are children: they go with the output.
SinkOutput::~SinkOutput() = default;

bool SinkOutput::FormatoAccettato(const QAudioFormat& format) const {
    return !device_.isNull() && device_.isFormatSupported(format);
}

// The first stream of a format costs Qt and the sound server milliseconds of
// set-up; a stream opened and closed at once pays them off the utterances.
void SinkOutput::Prepara(const QAudioFormat& format) {
    if (!FormatoAccettato(format)) return;
    PcmQueue vuota;
    vuota.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QAudioSink prova(device_, format);
    prova.start(&vuota);
    prova.stop();
}

bool SinkOutput::Apri(const QAudioFormat& format) {
    Ferma();
    if (!FormatoAccettato(format)) return false;
    coda_ = new PcmQueue(this);
    coda_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    sink_ = new QAudioSink(device_, format, this);
    connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State) { ControllaFine(); });
    sink_->start(coda_);
    if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
        Ferma();
        return false;
    }
    return true;
}

void SinkOutput::Scrivi(const QByteArray& pcm) {
    if (coda_) coda_->Aggiungi(pcm);
}

void SinkOutput::Chiudi() {
    if (!coda_) return;
    coda_->Termina();
    ControllaFine();
}

// The sink goes idle when it runs dry, which is the end only once synthesis has
// ended and it has read everything; the device's own buffer then still plays.
void SinkOutput::ControllaFine() {
    if (!sink_ || !coda_ || svuotamento_.isActive()) return;
    if (!coda_->Esaurita() || sink_->state() != QAudio::IdleState) return;
    const qint64 us = sink_->format().durationForBytes(static_cast<qint32>(sink_->bufferSize()));
    svuotamento_.start(static_cast<int>(us / 1000) + 20);
}

// Closing a stream waits for the sound server: the sink goes at the next turn
// of the event loop, fed nothing more meanwhile, so a purge costs its caller
// next to nothing.
void SinkOutput::Ferma() {
    svuotamento_.stop();
    if (sink_) {
        sink_->disconnect(this);
        coda_->Svuota();
        coda_->setParent(sink_);
        sink_->deleteLater();
    } else {
        delete coda_;
    }
    sink_ = nullptr;
    coda_ = nullptr;
}
