#pragma once
#include "zub/link/trasporto_link.h"

class SocketControl;

// The socket Tcp1 as the link's transport.
class TrasportoSocket : public TrasportoLink {
    Q_OBJECT
public:
    explicit TrasportoSocket(SocketControl& socket, QObject* parent = nullptr);

    bool Aperto() const override;
    void Chiudi() override;
    int InAttesa() override;
    QByteArray Leggi() override;
    // Nothing is written without a connection.
    bool Scrivi(const QByteArray& bytes) override;
    void AttendiLettura(int ms) override;
    const TempiTrasporto& Tempi() const override;
    QString NomeTraccia() const override { return QStringLiteral("TCP1_Receive"); }
    bool ChiusuraTracciata() const override { return true; }

private:
    SocketControl& socket_;
};
