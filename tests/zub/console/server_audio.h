#pragma once
// A sound server of the test program's own: pulseaudio with one null sink
// "zubtest", in a private runtime folder, started as a child and stopped by
// its process id; parec records what reaches the sink.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class ServerAudio {
public:
    // Sets XDG_RUNTIME_DIR, HOME and PULSE_SERVER for this process, so call it
    // before anything asks Qt Multimedia for a device.
    ServerAudio();
    ~ServerAudio();
    bool Pronto() const { return pronto_; }
    QString Errore() const { return errore_; }

private:
    QTemporaryDir cartella_;
    QProcess server_;
    bool pronto_ = false;
    QString errore_;
};

// 8 kHz 16-bit mono from the null sink's monitor, while the object lives.
class Registrazione {
public:
    Registrazione();
    ~Registrazione();
    // Waits for the recorder to be connected.
    bool Avviata();
    // Stops the recorder and returns what it recorded.
    QByteArray Ferma();

private:
    QProcess parec_;
    QByteArray dati_;
};

// The loudest sample, and the separate sounds (runs of 20 ms frames above
// soglia, apart by at least 200 ms of quiet), of 16-bit mono PCM at 8 kHz.
int PiccoRegistrazione(const QByteArray& pcm);
int SuoniDistinti(const QByteArray& pcm, int soglia);
