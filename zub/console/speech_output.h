#pragma once
#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

// Where the voice's PCM goes, one utterance at a time: an audio output of Qt
// Multimedia (SinkOutput), or in tests whatever captures it. Apri, Scrivi,
// Chiudi for one utterance; Ferma drops it. Riprodotto comes once the closed
// utterance has been heard, never after Ferma.
class SpeechOutput : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void ImpostaDispositivo(const QAudioDevice& device) = 0;
    virtual bool FormatoAccettato(const QAudioFormat& format) const = 0;
    // Pays now, while the voice is set up, what the first utterance in that
    // format would pay on opening; what is playing goes on.
    virtual void Prepara(const QAudioFormat&) {}
    // False: the utterance cannot play (no device, a refused format).
    virtual bool Apri(const QAudioFormat& format) = 0;
    virtual void Scrivi(const QByteArray& pcm) = 0;
    virtual void Chiudi() = 0;
    virtual void Ferma() = 0;

signals:
    void Riprodotto();
};
