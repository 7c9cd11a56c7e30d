#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>

#include "zub/link/ingresso_limitato.h"

// The program's TCP connection to the panel's IP module.
//
// Failures carry socket error numbers: 10060 a connect that timed out, 10061 a
// refused one, others as listed in socket_control.cpp, each with the system's
// text. dataReceived() and socketError() are raised from the event loop; inside
// the blocking calls of this class the socket keeps reading and writing but
// raises nothing, and bytes still waiting afterwards raise one dataReceived()
// as soon as the event loop runs again.
class SocketControl : public QObject {
    Q_OBJECT
public:
    static constexpr int kStateClosed = 0;
    static constexpr int kStateConnecting = 1;
    static constexpr int kStateConnected = 2;
    static constexpr int kStateClosing = 3;

    static constexpr int kErrorTimedOut = 10060;
    static constexpr int kErrorRefused = 10061;

    struct Result {
        bool ok = true;
        int number = 0;
        QString text;
    };

    explicit SocketControl(QObject* parent = nullptr);
    ~SocketControl() override;

    // The system's receive buffer of the next connections, in bytes; 0 leaves the system's own.
    void setReceiveBufferSize(int bytes) { receiveBufferSize_ = bytes > 0 ? bytes : 0; }

    // Returns once connected or failed. A connection still open is dropped
    // first. The time-out is zub.ini [tcp] ConnectTimeoutMs.
    Result connectTo(const QString& host, qint64 port);
    int state() const;

    // Queues the bytes and flushes them to the system; false when not connected.
    bool send(const QByteArray& bytes);
    // Bytes received, including what the system holds but the socket has not read yet;
    // at most kLimiteIngresso, the rest is discarded as it arrives.
    int bytesAvailable();
    // All bytes available; returns their number.
    int receive(QByteArray& buffer);
    // Bytes discarded beyond kLimiteIngresso since the last call.
    qint64 takeDiscarded() { return input_.PrendiScartati(); }
    void close();
    void abort();

    // Blocks for ms milliseconds while the socket keeps reading and writing.
    void waitReading(int ms);

signals:
    void dataReceived();
    void socketError(int number, const QString& text);

private:
    class Hold;
    void pullPending();
    void onReadyRead();
    void onError(QAbstractSocket::SocketError error);
    void queueCheck();

    QTcpSocket socket_;
    IngressoLimitato input_;
    int receiveBufferSize_ = 0;
    bool connecting_ = false;
    int holdDepth_ = 0;
    bool checkQueued_ = false;
};
