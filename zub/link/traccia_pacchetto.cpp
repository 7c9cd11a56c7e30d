#include "zub/link/traccia_pacchetto.h"

#include "zub/link/codici_protocollo.h"
#include "zub/link/pacchetto.h"

namespace {
constexpr uint8_t kLoginX = 0x51;
constexpr std::size_t kPrimaCifra = 7;  // frame bytes 7..12 hold the six digits
constexpr std::size_t kCifre = 6;
}  // namespace

bool Pacchetto_Di_Login(std::span<const uint8_t> txmsg) {
    if (txmsg.size() < kPrimaCifra + kCifre + 2) return false;
    const bool classico = txmsg[3] == SET_COMANDO && txmsg[5] == SEL_LOGIN;
    return classico || txmsg[3] == kLoginX;
}

QString Traccia_Pacchetto_Inviato(std::span<const uint8_t> txmsg) {
    if (!Pacchetto_Di_Login(txmsg)) return Bytes_Esadecimali(txmsg);
    QString testo;
    for (std::size_t i = 0; i < txmsg.size(); ++i) {
        const bool segreto = (i >= kPrimaCifra && i < kPrimaCifra + kCifre) || i + 2 >= txmsg.size();
        testo += segreto ? QStringLiteral("** ") : Bytes_Esadecimali(txmsg.subspan(i, 1));
    }
    return testo;
}
