#include "zub/link/pacchetto.h"

#include "zub/link/crc.h"

std::vector<uint8_t> Componi_Pacchetto(std::span<const uint8_t> payload) {
    if (payload.empty() || payload.size() > static_cast<std::size_t>(kPayloadMassimo)) return {};
    std::vector<uint8_t> txmsg;
    txmsg.reserve(payload.size() + 5);
    txmsg.push_back(static_cast<uint8_t>(payload.size() + 4));
    txmsg.push_back(kSincronismoPacchetto);
    txmsg.push_back(0);
    txmsg.insert(txmsg.end(), payload.begin(), payload.end());
    const uint16_t crc = CalcolaCrcBlocco(txmsg);
    txmsg.push_back(static_cast<uint8_t>(crc >> 8));
    txmsg.push_back(static_cast<uint8_t>(crc & 0xFF));
    return txmsg;
}

std::vector<uint8_t> Componi_Pacchetto(const CasellaRichieste& casella) {
    return Componi_Pacchetto(std::span<const uint8_t>(casella.outmsg).subspan(1, casella.lung_tx));
}

QString Bytes_Esadecimali(std::span<const uint8_t> bytes) {
    static constexpr char kCifre[] = "0123456789ABCDEF";
    QString testo;
    testo.reserve(static_cast<qsizetype>(bytes.size() * 3));
    for (uint8_t b : bytes) {
        testo += QLatin1Char(kCifre[b >> 4]);
        testo += QLatin1Char(kCifre[b & 0x0F]);
        testo += QLatin1Char(' ');
    }
    return testo;
}
