#pragma once
#include <QProcess>
#include <QString>

// Debian's ffmpeg serving its 640 x 480 test pattern as multipart JPEG to one
// client on 127.0.0.1, for at most `secondi`.
class SorgenteFFmpeg {
public:
    explicit SorgenteFFmpeg(int secondi = 30, int fps = 25);
    ~SorgenteFFmpeg();
    // True once ffmpeg listens.
    bool Pronta() const { return pronta_; }
    QString Url() const;
    void Uccidi();

private:
    QProcess ffmpeg_;
    quint16 porta_ = 0;
    bool pronta_ = false;
};

// A port of 127.0.0.1 that nothing listens on.
quint16 PortaChiusa();
