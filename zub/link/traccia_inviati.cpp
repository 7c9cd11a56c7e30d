#include "zub/link/traccia_inviati.h"

#include "zub/link/codici_protocollo.h"
#include "zub/link/pacchetto.h"

namespace {

constexpr uint8_t kLoginX = 0x51;
constexpr std::size_t kPrimaCifra = 7;  // frame bytes 7..12 carry the code
constexpr std::size_t kCifre = 6;

bool FrameLogin(std::span<const uint8_t> f) {
    if (f.size() < kPrimaCifra + kCifre + 2) return false;
    if (f[3] == kLoginX) return true;                 // protocol X
    return f[3] == SET_COMANDO && f[5] == SEL_LOGIN;  // classic
}

}  // namespace

QString BytesTracciaInviati(std::span<const uint8_t> frame) {
    if (!FrameLogin(frame)) return Bytes_Esadecimali(frame);
    QString testo;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const bool segreto = (i >= kPrimaCifra && i < kPrimaCifra + kCifre) || i + 2 >= frame.size();
        testo += segreto ? QStringLiteral("** ") : Bytes_Esadecimali(frame.subspan(i, 1));
    }
    return testo;
}
