#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

#include "zub/link/ingresso_limitato.h"
#include "zub/link/tempi_trasporto.h"

// The serial port or the socket as the link sees it once connected.
// Ricezione() is raised from the event loop when bytes wait.
class TrasportoLink : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The most bytes that wait at one time; more are discarded as they arrive.
    static constexpr int kLimiteLettura = kLimiteIngresso;

    virtual bool Aperto() const = 0;
    // Closing a closed transport does nothing.
    virtual void Chiudi() = 0;
    // Bytes waiting, including what the system holds but has not handed over yet.
    virtual int InAttesa() = 0;
    // Every byte waiting; the bytes discarded since the last read are traced once.
    virtual QByteArray Leggi() = 0;
    // Writes and flushes; false when not all were taken.
    virtual bool Scrivi(const QByteArray& bytes) = 0;
    // Blocks for ms milliseconds while the transport keeps reading and writing.
    virtual void AttendiLettura(int ms) = 0;

    virtual const TempiTrasporto& Tempi() const = 0;
    // How the receive traces name this transport.
    virtual QString NomeTraccia() const = 0;
    // Whether closing the link is traced.
    virtual bool ChiusuraTracciata() const = 0;

signals:
    void Ricezione();
};
