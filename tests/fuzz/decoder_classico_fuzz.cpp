// The classic decoders over arbitrary messages: a script of messages decoded
// in turn on one set of tables, each to the decoder its selector names or to
// a decoder chosen by the script, with lengths that may lie.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz_check.h"
#include "fuzz_ingresso.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/decoder_classico.h"

namespace {

void Componi(Ingresso& in, MessaggioRx& m, uint8_t op) {
    m.inmsg[4] = GET_STATO;
    m.inmsg[6] = in.Byte();
    m.inmsg[7] = (op & 0x20) ? in.Byte() : static_cast<uint8_t>(4 + in.Byte() % 5);
    const int n = in.Byte();  // a classic frame carries at most 247 data bytes; take a few more
    for (int k = 0; k < n; ++k) m.inmsg[static_cast<std::size_t>(8 + k)] = in.Byte();
    switch (op >> 6) {
        case 0:
        case 1:
            m.lun_rx = 7 + n;
            break;
        case 2:
            m.lun_rx = in.Byte() % 9;
            break;
        default:
            m.lun_rx = (in.Byte() & 1) ? 7 + n + in.Byte() : MessaggioRx::kCapacita + in.Byte();
            break;
    }
}

void Controlla(const StatoTabelle& t) {
    for (auto* z : {&t.stato_zone, &t.stato_tamper_zone, &t.stato_esclus_zone, &t.stato_battb_zone}) {
        FUZZ_CHECK((*z)[0] == 0);
        for (int i = 1; i <= StatoTabelle::kZone; ++i) FUZZ_CHECK((*z)[i] <= 1);
    }
    for (int i = 0; i <= StatoTabelle::kUscite; ++i) FUZZ_CHECK(t.stato_oc[i] <= 1);
    FUZZ_CHECK(t.stato_oc[0] == 0 && t.stato_settori[0] == 0);
    for (int i = StatoTabelle::kSettoriClassico + 1; i <= StatoTabelle::kSettori; ++i)
        FUZZ_CHECK(t.stato_settori[i] == 0);
    for (int i = 0; i <= StatoTabelle::kReleSirene; ++i) {
        FUZZ_CHECK(t.stato_rele[i] <= 1 && t.stato_sirene[i] <= 1);
        if (i == 0 || i > StatoTabelle::kReleClassico)
            FUZZ_CHECK(t.stato_rele[i] == 0 && t.stato_sirene[i] == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Ingresso in(data, size);
    auto t = std::make_unique<StatoTabelle>();
    auto m = std::make_unique<MessaggioRx>();
    bool aggiorna = false;
    while (!in.Finito()) {
        const uint8_t op = in.Byte();
        Componi(in, *m, op);
        const uint8_t selettore = m->inmsg[6];
        switch (op % 8) {
            case 0:
                elabora_differenziale(in.Byte() % 7, *m, *t, selettore);
                break;
            case 1:
                Imposta_Stato(*t, selettore, in.Byte() & 1, in.Byte() << 8 | in.Byte());
                break;
            case 2:
                Elabora_Zone_Complete(op & 0x10, *m, *t, selettore);
                break;
            case 3:
                Elabora_OC_Complete(op & 0x10, *m, *t);
                break;
            default:  // as the session hands them over, by selector
                switch (selettore) {
                    case SEL_STATO_ZONE_DIG:
                    case SEL_TAMPER_ZONE:
                    case SEL_BYPASS_ZONE:
                    case SEL_BATTBASSA_ZONE:
                        Elabora_Zone(*m, *t, aggiorna);
                        break;
                    case SEL_STATO_SETT:
                        Elabora_Settori(*m, *t, aggiorna);
                        break;
                    case SEL_USCITA_OC_DIG:
                        Elabora_OC(*m, *t, aggiorna);
                        break;
                    case SEL_USCITA_RELE:
                        Elabora_Rele(*m, *t, aggiorna);
                        break;
                    case SEL_USCITA_SIRENE:
                        Elabora_Sirene(*m, *t, aggiorna);
                        break;
                    case SEL_USCITA_TAMPER:
                        Elabora_Uscita_Tamper(*m, aggiorna);
                        break;
                    default:
                        Elabora_Zone(*m, *t, aggiorna);
                        break;
                }
                break;
        }
    }
    Controlla(*t);
    return 0;
}
