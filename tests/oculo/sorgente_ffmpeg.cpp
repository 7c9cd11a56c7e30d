#include "sorgente_ffmpeg.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QThread>

namespace {

quint16 PortaLibera() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Listening is read from the kernel's table: a probe connection would take the
// one client ffmpeg serves.
bool InAscolto(quint16 porta) {
    QFile f(QStringLiteral("/proc/net/tcp"));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray cerca =
        QByteArray("0100007F:") + QByteArray::number(porta, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& riga : f.readAll().split('\n')) {
        const QList<QByteArray> campi = riga.simplified().split(' ');
        if (campi.size() > 3 && campi[1] == cerca && campi[3] == "0A") return true;
    }
    return false;
}

}  // namespace

quint16 PortaChiusa() { return PortaLibera(); }

SorgenteFFmpeg::SorgenteFFmpeg(int secondi, int fps) : porta_(PortaLibera()) {
    ffmpeg_.setProgram(QStringLiteral("ffmpeg"));
    ffmpeg_.setArguments({"-nostdin", "-loglevel", "error", "-re", "-f", "lavfi", "-i",
                          QStringLiteral("testsrc2=size=640x480:rate=%1").arg(fps), "-t",
                          QString::number(secondi), "-c:v", "mjpeg", "-f", "mpjpeg", "-content_type",
                          "multipart/x-mixed-replace;boundary=ffmpeg", "-listen", "1", Url()});
    ffmpeg_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg_.start();
    if (!ffmpeg_.waitForStarted(5000)) return;
    QDeadlineTimer fine(10000);
    while (!fine.hasExpired() && ffmpeg_.state() == QProcess::Running) {
        if (InAscolto(porta_)) {
            pronta_ = true;
            return;
        }
        QThread::msleep(20);
    }
}

SorgenteFFmpeg::~SorgenteFFmpeg() { Uccidi(); }

QString SorgenteFFmpeg::Url() const { return QStringLiteral("http://127.0.0.1:%1/video.mjpg").arg(porta_); }

void SorgenteFFmpeg::Uccidi() {
    if (ffmpeg_.state() == QProcess::NotRunning) return;
    ffmpeg_.kill();
    ffmpeg_.waitForFinished(5000);
}
