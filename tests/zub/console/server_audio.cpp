#include "server_audio.h"

#include <signal.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

ServerAudio::ServerAudio() {
    const QString dir = cartella_.path();
    qputenv("XDG_RUNTIME_DIR", dir.toUtf8());
    qputenv("HOME", dir.toUtf8());
    qputenv("PULSE_SERVER", ("unix:" + dir + "/pulse/native").toUtf8());
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // Run as root it warns that it should not be, and serves all the same.
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                   QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix"), QStringLiteral("-L"),
                   QStringLiteral("module-null-sink sink_name=zubtest")});
    if (!server_.waitForStarted(5000)) {
        errore_ = QStringLiteral("pulseaudio does not start: ") + server_.errorString();
        return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"),
                    {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")});
        if (pactl.waitForFinished(3000) && pactl.readAllStandardOutput().contains("zubtest")) {
            pronto_ = true;
            return;
        }
        if (server_.state() == QProcess::NotRunning) break;
        QThread::msleep(50);
    }
    errore_ = QStringLiteral("pulseaudio did not serve: ") + QString::fromLocal8Bit(server_.readAll());
}

ServerAudio::~ServerAudio() {
    if (server_.state() == QProcess::NotRunning) return;
    ::kill(static_cast<pid_t>(server_.processId()), SIGTERM);
    if (!server_.waitForFinished(5000)) {
        ::kill(static_cast<pid_t>(server_.processId()), SIGKILL);
        server_.waitForFinished(5000);
    }
}

Registrazione::Registrazione() {
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("-d"), QStringLiteral("zubtest.monitor"), QStringLiteral("--raw"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--rate=8000"),
                  QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
}

Registrazione::~Registrazione() { Ferma(); }

// The monitor gives bytes as soon as the recorder is connected, silence included.
bool Registrazione::Avviata() {
    if (!parec_.waitForStarted(5000)) return false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000) {
        parec_.waitForReadyRead(100);
        dati_ += parec_.readAllStandardOutput();
        if (!dati_.isEmpty()) return true;
    }
    return false;
}

QByteArray Registrazione::Ferma() {
    if (parec_.state() != QProcess::NotRunning) {
        dati_ += parec_.readAllStandardOutput();
        ::kill(static_cast<pid_t>(parec_.processId()), SIGTERM);
        parec_.waitForFinished(5000);
        dati_ += parec_.readAllStandardOutput();
    }
    return dati_;
}

namespace {
int Campione(const QByteArray& pcm, qsizetype i) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(pcm[i]) |
                                     (static_cast<std::uint8_t>(pcm[i + 1]) << 8));
}
}  // namespace

int PiccoRegistrazione(const QByteArray& pcm) {
    int picco = 0;
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2) picco = std::max(picco, std::abs(Campione(pcm, i)));
    return picco;
}

int SuoniDistinti(const QByteArray& pcm, int soglia) {
    constexpr qsizetype kTrama = 2 * 160;  // 20 ms
    int suoni = 0, quiete = 10;
    for (qsizetype da = 0; da + kTrama <= pcm.size(); da += kTrama) {
        int picco = 0;
        for (qsizetype i = da; i < da + kTrama; i += 2) picco = std::max(picco, std::abs(Campione(pcm, i)));
        if (picco > soglia) {
            if (quiete >= 10) ++suoni;
            quiete = 0;
        } else {
            ++quiete;
        }
    }
    return suoni;
}
