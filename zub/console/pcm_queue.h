#pragma once
#include <QByteArray>
#include <QIODevice>

// The bytes of one utterance between synthesis and the audio sink, which reads
// them as they come. Closed once synthesis has ended; Esaurita then tells that
// the sink has taken everything.
class PcmQueue : public QIODevice {
    Q_OBJECT
public:
    using QIODevice::QIODevice;

    void Aggiungi(const QByteArray& pcm);
    void Termina() { terminata_ = true; }
    // Drops what the sink has not read yet and ends the queue.
    void Svuota();
    bool Esaurita() const { return terminata_ && dati_.size() == letti_; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return dati_.size() - letti_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxlen) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray dati_;
    qint64 letti_ = 0;
    bool terminata_ = false;
};
