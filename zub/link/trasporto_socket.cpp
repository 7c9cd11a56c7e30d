#include "zub/link/trasporto_socket.h"

#include "zub/link/socket_control.h"

namespace {
constexpr TempiTrasporto kTempiSocket{150, 25, 250, 5, 7, 150, 250};
}  // namespace

TrasportoSocket::TrasportoSocket(SocketControl& socket, QObject* parent)
    : TrasportoLink(parent), socket_(socket) {
    connect(&socket_, &SocketControl::dataReceived, this, &TrasportoLink::Ricezione);
}

bool TrasportoSocket::Aperto() const { return socket_.state() == SocketControl::kStateConnected; }

void TrasportoSocket::Chiudi() { socket_.close(); }

int TrasportoSocket::InAttesa() { return socket_.bytesAvailable(); }

QByteArray TrasportoSocket::Leggi() {
    QByteArray dati;
    socket_.receive(dati);
    TracciaScartati(NomeTraccia(), socket_.takeDiscarded());
    return dati;
}

bool TrasportoSocket::Scrivi(const QByteArray& bytes) { return socket_.send(bytes); }

void TrasportoSocket::AttendiLettura(int ms) { socket_.waitReading(ms); }

const TempiTrasporto& TrasportoSocket::Tempi() const { return kTempiSocket; }
