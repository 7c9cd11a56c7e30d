#pragma once
#include <QSerialPort>
#include <QString>
#include <optional>

// Line settings of the serial port, read from a settings text such as
// "57600,N,8,1": baud rate, parity (N, E, O, M or S), data bits (5 to 8) and
// stop bits (1, 1.5 or 2), separated by commas.
struct SerialSettings {
    qint32 baudRate = 57600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    // Nothing when the text is not a valid settings text.
    static std::optional<SerialSettings> parse(const QString& text);
};
