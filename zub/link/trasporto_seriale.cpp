#include "zub/link/trasporto_seriale.h"

#include "zub/link/serial_control.h"

namespace {
constexpr TempiTrasporto kTempiSeriale{50, 20, 200, 5, 5, 0, 0};
}  // namespace

TrasportoSeriale::TrasportoSeriale(SerialControl& porta, QObject* parent)
    : TrasportoLink(parent), porta_(porta) {
    connect(&porta_, &SerialControl::commEvent, this, [this](int codice) {
        if (codice == SerialControl::kEventoRicezione) emit Ricezione();
    });
}

bool TrasportoSeriale::Aperto() const { return porta_.isOpen(); }

void TrasportoSeriale::Chiudi() {
    porta_.discardInput();
    porta_.close();
}

int TrasportoSeriale::InAttesa() { return porta_.inputCount(); }

QByteArray TrasportoSeriale::Leggi() {
    QByteArray dati = porta_.readInput();
    TracciaScartati(NomeTraccia(), porta_.takeDiscarded());
    return dati;
}

bool TrasportoSeriale::Scrivi(const QByteArray& bytes) {
    porta_.discardOutput();
    return porta_.write(bytes);
}

void TrasportoSeriale::AttendiLettura(int ms) { porta_.waitReading(ms); }

const TempiTrasporto& TrasportoSeriale::Tempi() const { return kTempiSeriale; }
