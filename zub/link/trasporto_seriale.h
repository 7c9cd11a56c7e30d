#pragma once
#include "zub/link/trasporto_link.h"

class SerialControl;

// The serial port PDQ as the link's transport.
class TrasportoSeriale : public TrasportoLink {
    Q_OBJECT
public:
    explicit TrasportoSeriale(SerialControl& porta, QObject* parent = nullptr);

    bool Aperto() const override;
    // Waiting input is dropped first.
    void Chiudi() override;
    int InAttesa() override;
    QByteArray Leggi() override;
    // Bytes still queued from an earlier frame are dropped first.
    bool Scrivi(const QByteArray& bytes) override;
    void AttendiLettura(int ms) override;
    const TempiTrasporto& Tempi() const override;
    QString NomeTraccia() const override { return QStringLiteral("PDQ"); }
    bool ChiusuraTracciata() const override { return false; }

private:
    SerialControl& porta_;
};
