// The receive machine over arbitrary reads. The first byte chooses the family
// and whether the rest is taken as raw bytes or as a script that builds frames
// with good CRCs, so that random inputs also reach deep into bursts. Every read
// is fed in pieces to one machine and whole to another: the two must agree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_ingresso.h"
#include "zub/link/pacchetto.h"
#include "zub/link/ricezione_zb.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr std::size_t kMaxLettura = 64 * 1024;
// All the reads of one input together: a few of the largest bursts. Past that a
// short input would feed megabytes and the runs per second would collapse.
constexpr std::size_t kMaxIngresso = 4 * MessaggioRx::kCapacita;
constexpr uint8_t kCodici[] = {AGE_OC,        AGE_SETT,      AGE_ZONE,      AGE_ZONE_ADD,
                               AGE_ERR_ESCLS, AGE_ERR_ACCEN, AGE_ERR_USCOC, AGE_LOGIN,
                               AGE_SYSTEM,    AGE_MEM,       AGE_SYSVERSION};

struct Lettura {
    Bytes bytes;
    std::vector<std::size_t> tagli;  // where the pieces end
};

std::vector<Lettura> Copione(Ingresso& in) {
    std::vector<Lettura> letture(1);
    Bytes ultimo;
    std::size_t prima = 0;  // bytes of the reads before this one
    while (!in.Finito() && prima + letture.back().bytes.size() < kMaxIngresso) {
        Lettura& l = letture.back();
        const uint8_t op = in.Byte();
        switch (op % 7) {
            case 0: {  // raw bytes
                for (int n = in.Byte() % 32; n > 0; --n) l.bytes.push_back(in.Byte());
                break;
            }
            case 1:
            case 2: {  // a frame with a good CRC, unless the op says otherwise
                const uint8_t scelta = in.Byte();
                const uint8_t codice = scelta < 0xC0   ? kCodici[scelta % std::size(kCodici)]
                                       : scelta < 0xE0 ? AGE_FINE_PACCHETTO
                                                       : scelta;
                Bytes payload{codice, in.Byte(), in.Byte(), in.Byte()};
                const int dati = in.Byte() % (kPayloadMassimo - 3);
                const uint8_t riempi = in.Byte();
                for (int i = 0; i < dati; ++i)
                    payload.push_back(in.Finito() ? static_cast<uint8_t>(riempi + i) : in.Byte());
                ultimo = Componi_Pacchetto(payload);
                if (op & 0x80) ultimo[ultimo.size() - 1 - (op & 1)] ^= 0x40;
                l.bytes.insert(l.bytes.end(), ultimo.begin(), ultimo.end());
                break;
            }
            case 3: {  // the last frame again, many times: long bursts
                for (int n = in.Byte(); n > 0 && l.bytes.size() < kMaxLettura; --n)
                    l.bytes.insert(l.bytes.end(), ultimo.begin(), ultimo.end());
                break;
            }
            case 4: {  // an end frame
                const Bytes fine = Componi_Pacchetto(Bytes{AGE_FINE_PACCHETTO, in.Byte(), 0, 0});
                l.bytes.insert(l.bytes.end(), fine.begin(), fine.end());
                break;
            }
            case 5:  // the next receive event
                prima += l.bytes.size();
                letture.emplace_back();
                continue;  // l refers to the old read
            default:       // a piece ends here
                l.tagli.push_back(l.bytes.size());
                break;
        }
        l.bytes.resize(std::min({l.bytes.size(), kMaxLettura, kMaxIngresso - prima}));
    }
    return letture;
}

void Controlla(const RicezioneZb& rx, ReadResult esito) {
    const MessaggioRx& m = rx.messaggio();
    FUZZ_CHECK(m.lun_rx >= 0 && m.lun_rx <= MessaggioRx::kCapacita);
    switch (esito) {
        case ReadResult::Message:
            FUZZ_CHECK(rx.tipoLink() == Protocollo_Classico);
            FUZZ_CHECK(m.lun_rx >= 7 && m.lun_rx <= 254 && m(2) == 0x36);
            break;
        case ReadResult::BurstComplete:
            FUZZ_CHECK(rx.tipoLink() == Protocollo_X && rx.FinePacchettoX());
            FUZZ_CHECK(m.lun_rx == 0 || (m.lun_rx >= 7 && m(2) == 0x36 && CodiceRispostaAccettato(m(4))));
            break;
        case ReadResult::BurstDropped:
            FUZZ_CHECK(rx.dropCause() != DropCause::None);
            [[fallthrough]];
        default:
            FUZZ_CHECK(m.lun_rx == 0);
            FUZZ_CHECK(!rx.FinePacchettoX() && !rx.SecondoPacchettoX() && !rx.ContinuaPacchettoX());
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Ingresso in(data + 1, size - 1);
    const int famiglia = (data[0] & 1) ? Protocollo_X : Protocollo_Classico;
    std::vector<Lettura> letture;
    if (data[0] & 2) {
        letture = Copione(in);
    } else {
        Lettura l;
        l.bytes.assign(data + 1, data + std::min(size, kMaxIngresso + 1));
        for (std::size_t t = data[0] >> 2; t > 0 && t < l.bytes.size(); t += 1 + (t * 7) % 23)
            l.tagli.push_back(t);
        letture.push_back(l);
    }

    RicezioneZb aPezzi(famiglia);
    RicezioneZb intera(famiglia);
    for (const Lettura& l : letture) {
        aPezzi.beginRead(static_cast<int>(l.bytes.size()));
        std::size_t da = 0;
        for (std::size_t fino : l.tagli) {
            if (fino < da || fino > l.bytes.size()) continue;
            aPezzi.feed(std::span(l.bytes).subspan(da, fino - da));
            da = fino;
        }
        aPezzi.feed(std::span(l.bytes).subspan(da));
        const ReadResult esito = aPezzi.endRead();
        Controlla(aPezzi, esito);

        FUZZ_CHECK(intera.read(l.bytes) == esito);
        FUZZ_CHECK(intera.messaggio().lun_rx == aPezzi.messaggio().lun_rx);
        for (int k = 1; k <= aPezzi.messaggio().lun_rx; ++k)
            FUZZ_CHECK(intera.messaggio()(k) == aPezzi.messaggio()(k));
        if (esito == ReadResult::Message || esito == ReadResult::BurstComplete) {
            aPezzi.clearMessage();
            intera.clearMessage();
        }
    }
    return 0;
}
