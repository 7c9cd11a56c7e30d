#pragma once
#include <QAudioFormat>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class SpeechOutput;

// The one voice zub speaks through: an espeak-ng voice, a speaking rate on
// the scale -10..10 (0 normal), an audio output and a stream format code
// (4..39, see audio_formats.h). Each setter leaves the old value when the new
// one cannot be applied.
//
// Speak synthesises on the SpeechThread and plays as the PCM comes, after
// purging what was still being spoken. startStream comes when an utterance
// starts to play, endStream when it has played or was purged: on this
// object's thread, one endStream for each startStream. An utterance that
// cannot play (no output, a refused format, nothing to say) raises neither.
class SpeechVoice : public QObject {
    Q_OBJECT
public:
    explicit SpeechVoice(QObject* parent = nullptr);
    // Another destination for the PCM, which the voice then owns.
    explicit SpeechVoice(std::unique_ptr<SpeechOutput> output, QObject* parent = nullptr);
    ~SpeechVoice() override;

    bool setVoice(int index);
    int voice() const { return voice_; }  // -1: the engine's default voice
    void setRate(int rate);
    int rate() const { return rate_; }
    // Words a minute for the engine at the current rate.
    int wordsPerMinute() const;
    bool setAudioOutput(int index);
    int audioOutput() const { return output_; }  // -1: none
    bool setFormat(int code);
    int format() const { return format_; }  // 0: none set, the engine's own
    // The PCM format the utterances are played in.
    QAudioFormat streamFormat() const;

    // Plain text: "<" and "&" are spoken as they stand, never read as markup.
    void speak(const QString& text);
    // Stops the synthesis and the playback and drops what is queued.
    void purge();
    bool speaking() const { return corrente_ != 0; }

signals:
    void startStream();
    void endStream();

private:
    void Pcm(quint64 generazione, const QByteArray& pcm);
    void SintesiFinita(quint64 generazione);
    void Riprodotto();
    void Abbandona();
    void Prepara();

    SpeechOutput* uscita_;
    QString voiceName_;
    int voice_ = -1;
    int rate_ = 0;
    int output_ = -1;
    int format_ = 0;
    // The utterance being spoken, 0 none; the synthesis stops as soon as
    // generazione_ has moved past the number it was given.
    std::atomic<quint64> generazione_{0};
    quint64 corrente_ = 0;
    bool aperta_ = false;
    QAudioFormat formatoCorrente_;
};
