#pragma once
#include <QObject>
#include <QString>
#include <memory>

// The one voice zub speaks through: an espeak-ng voice, a speaking rate on
// the scale -10..10 (0 normal), an audio output and a stream format code
// (4..39, see audio_formats.h). Each setter leaves the old value when the new
// one cannot be applied.
class SpeechVoice : public QObject {
    Q_OBJECT
public:
    explicit SpeechVoice(QObject* parent = nullptr);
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
    int format() const { return format_; }  // 0: none set

signals:
    void startStream();
    void endStream();

private:
    struct Output;
    std::unique_ptr<Output> device_;
    int voice_ = -1;
    int rate_ = 0;
    int output_ = -1;
    int format_ = 0;
};
