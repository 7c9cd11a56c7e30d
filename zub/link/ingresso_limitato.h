#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "zub/link/messaggio_rx.h"

// What a control keeps for one read: a burst that fills inmsg, its frames'
// heads and room to spare. More than this is never one reply.
inline constexpr int kLimiteIngresso = 2 * MessaggioRx::kCapacita;

// The bytes a control has received, kept up to kLimiteIngresso: whatever comes
// beyond is discarded as it arrives and only counted, so a flood never grows
// the program's memory.
class IngressoLimitato {
public:
    // Takes everything the device has read so far.
    void Preleva(QIODevice& dispositivo);
    int Disponibili() const { return static_cast<int>(dati_.size()); }
    // Every byte kept; the buffer empties.
    QByteArray Prendi();
    void Svuota();
    // Bytes discarded since the last call.
    qint64 PrendiScartati();

private:
    QByteArray dati_;
    qint64 scartati_ = 0;
};

// One trace line for the bytes a read lost to the bound, when there were any.
void TracciaScartati(const QString& nomeTraccia, qint64 scartati);
