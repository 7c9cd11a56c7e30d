#include "serial_control.h"

#include <poll.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>

#include "zub/frame/impostazioni_zub.h"

// While a Hold lives, readyRead raises no event; at its end one check is queued.
class SerialControl::Hold {
public:
    explicit Hold(SerialControl& c) : c_(c) { ++c_.holdDepth_; }
    ~Hold() {
        if (--c_.holdDepth_ == 0) c_.queueCheck();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    SerialControl& c_;
};

SerialControl::SerialControl(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialControl::onReadyRead);
    // A device that hung up stays readable and fails every read: close it, or
    // the event loop would spin on it. A read that finds nothing also counts
    // as failed, and that happens on a live line when its input was discarded
    // after the notice: only a hang-up closes. Queued, because Qt is still
    // inside its read when it reports the error.
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::ReadError && e != QSerialPort::ResourceError) return;
        const quint64 apertura = opening_;
        QMetaObject::invokeMethod(
            this,
            [this, apertura] {
                if (apertura == opening_ && Riagganciato()) close();
            },
            Qt::QueuedConnection);
    });
}

SerialControl::~SerialControl() = default;

bool SerialControl::Riagganciato() {
    if (!port_.isOpen()) return false;
    pollfd p{static_cast<int>(port_.handle()), POLLIN, 0};
    if (::poll(&p, 1, 0) < 0) return errno != EINTR;
    return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void SerialControl::setPortNumber(int n) { portNumber_ = n; }

QString SerialControl::deviceName() const { return ImpostazioniZub::DispositivoSeriale(portNumber_); }

bool SerialControl::setSettings(const QString& text) {
    const auto parsed = SerialSettings::parse(text);
    if (!parsed) return false;
    settings_ = *parsed;
    settingsText_ = text;
    if (port_.isOpen()) applySettings();
    return true;
}

void SerialControl::setReceiveThreshold(int bytes) {
    threshold_ = bytes < 0 ? 0 : bytes;
    queueCheck();
}

void SerialControl::setHandshaking(bool on) {
    handshaking_ = on;
    if (port_.isOpen()) applySettings();
}

void SerialControl::applySettings() {
    // A device may refuse a setting (a pseudo-terminal has no real line); the port still works.
    port_.setBaudRate(settings_.baudRate);
    port_.setParity(settings_.parity);
    port_.setDataBits(settings_.dataBits);
    port_.setStopBits(settings_.stopBits);
    port_.setFlowControl(handshaking_ ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl);
    port_.clearError();
}

EsitoOperazione SerialControl::open() {
    if (port_.isOpen()) return EsitoOperazione::Riuscita();
    port_.setPortName(deviceName());
    if (!port_.open(QIODevice::ReadWrite)) {
        const QString testo = port_.errorString();
        port_.clearError();
        return EsitoOperazione::Fallita(testo);
    }
    ++opening_;
    applySettings();
    return EsitoOperazione::Riuscita();
}

void SerialControl::close() {
    if (port_.isOpen()) port_.close();
    input_.Svuota();
    port_.clearError();
}

void SerialControl::setDtr(bool on) {
    if (!port_.isOpen()) return;
    port_.setDataTerminalReady(on);
    port_.clearError();
}

void SerialControl::pullPending() {
    if (!port_.isOpen()) return;
    Hold hold(*this);
    port_.waitForReadyRead(0);
    port_.clearError();
    input_.Preleva(port_);
}

int SerialControl::inputCount() {
    pullPending();
    if (!port_.isOpen()) return 0;
    return input_.Disponibili();
}

QByteArray SerialControl::readInput() {
    pullPending();
    if (!port_.isOpen()) return {};
    return input_.Prendi();
}

void SerialControl::discardInput() {
    input_.Svuota();
    if (!port_.isOpen()) return;
    port_.clear(QSerialPort::Input);
    port_.clearError();
}

void SerialControl::discardOutput() {
    if (!port_.isOpen()) return;
    port_.clear(QSerialPort::Output);
    port_.clearError();
}

bool SerialControl::write(const QByteArray& bytes) {
    if (!port_.isOpen()) return false;
    const qint64 n = port_.write(bytes);
    port_.flush();
    port_.clearError();
    return n == bytes.size();
}

void SerialControl::waitReading(int ms) {
    QDeadlineTimer deadline(ms > 0 ? ms : 0);
    Hold hold(*this);
    while (!deadline.hasExpired()) {
        const int left = static_cast<int>(deadline.remainingTime());
        if (!port_.isOpen()) {
            QThread::msleep(static_cast<unsigned long>(left));
            break;
        }
        const bool letti = port_.waitForReadyRead(left);
        input_.Preleva(port_);
        if (!letti) {
            const bool timedOut =
                port_.error() == QSerialPort::TimeoutError || port_.error() == QSerialPort::NoError;
            port_.clearError();
            // A failing device must not turn the wait into a busy loop.
            if (!timedOut) {
                QThread::msleep(static_cast<unsigned long>(deadline.remainingTime()));
                break;
            }
        }
    }
}

void SerialControl::onReadyRead() {
    input_.Preleva(port_);
    if (holdDepth_ > 0) return;
    raiseIfWaiting();
}

void SerialControl::queueCheck() {
    if (checkQueued_ || holdDepth_ > 0 || !port_.isOpen() || input_.Disponibili() == 0) return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkQueued_ = false;
            if (holdDepth_ == 0) raiseIfWaiting();
        },
        Qt::QueuedConnection);
}

void SerialControl::raiseIfWaiting() {
    if (threshold_ > 0 && port_.isOpen() && input_.Disponibili() >= threshold_)
        emit commEvent(kEventoRicezione);
}
