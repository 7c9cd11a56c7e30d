#include "socket_control.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "zub/frame/impostazioni_zub.h"

namespace {

QString SystemText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Socket error numbers as the link reports them (the Winsock numbers).
int ErrorNumber(QAbstractSocket::SocketError e) {
    switch (e) {
        case QAbstractSocket::ConnectionRefusedError:
            return SocketControl::kErrorRefused;
        case QAbstractSocket::SocketTimeoutError:
            return SocketControl::kErrorTimedOut;
        case QAbstractSocket::RemoteHostClosedError:
            return 10054;
        case QAbstractSocket::HostNotFoundError:
            return 11001;
        case QAbstractSocket::SocketAccessError:
            return 10013;
        case QAbstractSocket::SocketResourceError:
            return 10055;
        case QAbstractSocket::NetworkError:
            return 10051;
        case QAbstractSocket::AddressInUseError:
            return 10048;
        case QAbstractSocket::SocketAddressNotAvailableError:
            return 10049;
        case QAbstractSocket::UnsupportedSocketOperationError:
            return 10047;
        case QAbstractSocket::OperationError:
            return 10036;
        default:
            return -1;
    }
}

}  // namespace

// While a Hold lives, readyRead raises no event; at its end one check is queued.
class SocketControl::Hold {
public:
    explicit Hold(SocketControl& c) : c_(c) { ++c_.holdDepth_; }
    ~Hold() {
        if (--c_.holdDepth_ == 0) c_.queueCheck();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    SocketControl& c_;
};

SocketControl::SocketControl(QObject* parent) : QObject(parent) {
    connect(&socket_, &QTcpSocket::readyRead, this, &SocketControl::onReadyRead);
    connect(&socket_, &QTcpSocket::errorOccurred, this, &SocketControl::onError);
}

SocketControl::~SocketControl() = default;

SocketControl::Result SocketControl::connectTo(const QString& host, qint64 port) {
    if (socket_.state() != QAbstractSocket::UnconnectedState) socket_.abort();
    input_.Svuota();
    // Checked here: a port that does not fit 16 bits must not wrap to another one.
    if (port < 1 || port > 65535) return {false, 10049, SystemText(EADDRNOTAVAIL)};

    Hold hold(*this);
    connecting_ = true;
    socket_.connectToHost(host, static_cast<quint16>(port));
    const bool connected = socket_.waitForConnected(ImpostazioniZub::ConnectTimeoutMs());
    connecting_ = false;
    if (connected) {
        if (receiveBufferSize_ > 0)
            socket_.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, receiveBufferSize_);
        return {};
    }

    const QAbstractSocket::SocketError error = socket_.error();
    const QString text = socket_.errorString();
    const bool stillTrying = socket_.state() == QAbstractSocket::ConnectingState ||
                             socket_.state() == QAbstractSocket::HostLookupState;
    socket_.abort();
    if (error == QAbstractSocket::SocketTimeoutError || stillTrying)
        return {false, kErrorTimedOut, SystemText(ETIMEDOUT)};
    if (error == QAbstractSocket::ConnectionRefusedError)
        return {false, kErrorRefused, SystemText(ECONNREFUSED)};
    return {false, ErrorNumber(error), text};
}

int SocketControl::state() const {
    switch (socket_.state()) {
        case QAbstractSocket::HostLookupState:
        case QAbstractSocket::ConnectingState:
            return kStateConnecting;
        case QAbstractSocket::ConnectedState:
            return kStateConnected;
        case QAbstractSocket::ClosingState:
            return kStateClosing;
        default:
            return kStateClosed;
    }
}

bool SocketControl::send(const QByteArray& bytes) {
    if (socket_.state() != QAbstractSocket::ConnectedState) return false;
    const qint64 n = socket_.write(bytes);
    socket_.flush();
    return n == bytes.size();
}

void SocketControl::pullPending() {
    if (socket_.state() != QAbstractSocket::ConnectedState) return;
    Hold hold(*this);
    socket_.waitForReadyRead(0);
    input_.Preleva(socket_);
}

int SocketControl::bytesAvailable() {
    pullPending();
    return input_.Disponibili();
}

int SocketControl::receive(QByteArray& buffer) {
    pullPending();
    buffer = input_.Prendi();
    return static_cast<int>(buffer.size());
}

void SocketControl::close() {
    if (socket_.state() != QAbstractSocket::UnconnectedState) socket_.disconnectFromHost();
    input_.Svuota();
}

void SocketControl::abort() {
    socket_.abort();
    input_.Svuota();
}

void SocketControl::waitReading(int ms) {
    QDeadlineTimer deadline(ms > 0 ? ms : 0);
    Hold hold(*this);
    while (!deadline.hasExpired()) {
        const int left = static_cast<int>(deadline.remainingTime());
        if (socket_.state() != QAbstractSocket::ConnectedState) {
            QThread::msleep(static_cast<unsigned long>(left));
            break;
        }
        // Returns early with new data; a closed connection ends in the branch above.
        socket_.waitForReadyRead(left);
        input_.Preleva(socket_);
    }
}

void SocketControl::onReadyRead() {
    input_.Preleva(socket_);
    if (holdDepth_ > 0) return;
    if (input_.Disponibili() > 0) emit dataReceived();
}

void SocketControl::onError(QAbstractSocket::SocketError error) {
    // A connect reports its own failure; a wait that ends is no error; a
    // closed connection is noticed by the link watchdog.
    if (connecting_ || error == QAbstractSocket::SocketTimeoutError ||
        error == QAbstractSocket::RemoteHostClosedError)
        return;
    const int number = ErrorNumber(error);
    const QString text = socket_.errorString();
    QMetaObject::invokeMethod(
        this, [this, number, text] { emit socketError(number, text); }, Qt::QueuedConnection);
}

void SocketControl::queueCheck() {
    if (checkQueued_ || holdDepth_ > 0 || input_.Disponibili() == 0) return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkQueued_ = false;
            if (holdDepth_ == 0 && input_.Disponibili() > 0) emit dataReceived();
        },
        Qt::QueuedConnection);
}
