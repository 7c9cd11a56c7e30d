#pragma once
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include "zub/link/esito_operazione.h"
#include "zub/link/ingresso_limitato.h"
#include "zub/link/serial_settings.h"

// The program's serial port. Port number n is the device named by zub.ini
// [serial] COM<n>, else /dev/ttyS<n-1>.
//
// commEvent(kEventoRicezione) is raised from the event loop once at least the
// receive threshold of bytes waits. Inside the blocking calls of this class the
// port keeps reading and writing but raises no event, so a receive handler is
// never entered twice; bytes still waiting afterwards raise one event as soon
// as the event loop runs again.
class SerialControl : public QObject {
    Q_OBJECT
public:
    static constexpr int kEventoRicezione = 2;

    explicit SerialControl(QObject* parent = nullptr);
    ~SerialControl() override;

    // Takes effect at the next open.
    void setPortNumber(int n);
    int portNumber() const { return portNumber_; }
    QString deviceName() const;

    // false, settings unchanged, for an invalid text (see SerialSettings).
    bool setSettings(const QString& text);
    QString settings() const { return settingsText_; }

    // 0 raises no receive event.
    void setReceiveThreshold(int bytes);
    int receiveThreshold() const { return threshold_; }

    // RTS/CTS handshake.
    void setHandshaking(bool on);

    EsitoOperazione open();
    void close();
    bool isOpen() const { return port_.isOpen(); }

    // Data terminal ready. A pseudo-terminal has no modem lines; the failure is ignored.
    void setDtr(bool on);

    // Bytes waiting, including what the device holds but the port has not read yet;
    // at most kLimiteIngresso, the rest is discarded as it arrives.
    int inputCount();
    QByteArray readInput();
    // Bytes discarded beyond kLimiteIngresso since the last call.
    qint64 takeDiscarded() { return input_.PrendiScartati(); }
    void discardInput();
    void discardOutput();
    // Queues the bytes and flushes them to the device; false when not all were taken.
    bool write(const QByteArray& bytes);

    // Blocks for ms milliseconds while the port keeps reading and writing.
    void waitReading(int ms);

signals:
    void commEvent(int code);

private:
    class Hold;
    void applySettings();
    bool Riagganciato();  // the other end hung up, as against a read that found nothing
    void pullPending();
    void onReadyRead();
    void queueCheck();
    void raiseIfWaiting();

    QSerialPort port_;
    IngressoLimitato input_;
    int portNumber_ = 1;
    QString settingsText_ = QStringLiteral("57600,N,8,1");
    SerialSettings settings_;
    int threshold_ = 0;
    bool handshaking_ = false;
    quint64 opening_ = 0;  // counts the opens, so a late close never hits a newer one
    int holdDepth_ = 0;
    bool checkQueued_ = false;
};
