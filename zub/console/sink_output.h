#pragma once
#include <QAudioDevice>
#include <QTimer>

#include "zub/console/speech_output.h"

class QAudioSink;
class PcmQueue;

// The voice's PCM played through a QAudioSink on the chosen output. The sink
// pulls from a queue that synthesis fills; once the queue is closed and
// empty, what the device still holds plays out before Riprodotto.
class SinkOutput : public SpeechOutput {
    Q_OBJECT
public:
    explicit SinkOutput(QObject* parent = nullptr);
    ~SinkOutput() override;

    void ImpostaDispositivo(const QAudioDevice& device) override { device_ = device; }
    bool FormatoAccettato(const QAudioFormat& format) const override;
    void Prepara(const QAudioFormat& format) override;
    bool Apri(const QAudioFormat& format) override;
    void Scrivi(const QByteArray& pcm) override;
    void Chiudi() override;
    void Ferma() override;

private:
    void ControllaFine();

    QAudioDevice device_;
    QAudioSink* sink_ = nullptr;
    PcmQueue* coda_ = nullptr;
    QTimer svuotamento_;
};
