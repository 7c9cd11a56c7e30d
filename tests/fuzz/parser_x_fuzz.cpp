// The protocol X status and system parsers over arbitrary replies. The input
// is a script of replies handled in turn on one set of tables, with the
// display side's steps in between, so that the memories and the twins are
// exercised too. The tables must keep their value conventions.
#include <QString>
#include <QTime>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz_check.h"
#include "fuzz_ingresso.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/x_elabora_stati.h"
#include "zub/link/x_elabora_system.h"

namespace {

class SinkConta : public SinkInfoSistema {
public:
    int righe = 0;
    bool Info_Aperto() const override { return true; }
    void AggiungiInfoList(const QString& riga) override {
        FUZZ_CHECK(riga.startsWith(QStringLiteral("12:00:00 - ")));
        ++righe;
    }
    void AggiungiTestoEmail(const QString& testo) override {
        FUZZ_CHECK(testo.startsWith(QLatin1Char('\n')));
    }
};

struct Stato {
    StatoTabelle t;
    StatoSistemaX s;
    VersioneProtocolloX versione;
    bool aggiorna = false, clear = false, eseguito = false, arrivata = false;
    uint8_t tpx = 0;
    ContestoParserX ctx{t, aggiorna, clear, eseguito, tpx, arrivata};
};

// The reply: data from the script, a length that may lie.
void Componi(Ingresso& in, MessaggioRx& m, uint8_t op) {
    int n = in.Byte();
    if (op & 0x10) n = n << 8 | in.Byte();
    n = std::min(n, MessaggioRx::kCapacita - 7);
    for (int k = 0; k < n; ++k)
        m.inmsg[static_cast<std::size_t>(8 + k)] = in.Finito() ? static_cast<uint8_t>(k) : in.Byte();
    switch (op >> 6) {
        case 0:
            m.lun_rx = 7 + n;
            break;
        case 1:
            m.lun_rx = in.Byte() % 9;
            break;  // shorter than its header
        case 2:
            m.lun_rx = 7 + n + in.Byte();
            break;  // stale bytes behind it
        default:
            m.lun_rx = MessaggioRx::kCapacita + in.Byte();
            break;  // past the buffer
    }
}

void Controlla(const Stato& st) {
    const StatoTabelle& t = st.t;
    for (auto* z : {&t.stato_zone, &t.stato_tamper_zone, &t.stato_esclus_zone, &t.stato_attiva_zone,
                    &t.stato_battb_zone, &t.stato_anomalia_zone, &t.stato_antimask_zone,
                    &t.stato_allarme_zone, &t.stato_allarme_zone_prec, &t.reset_allarme_zone,
                    &t.stato_sopravv_zone, &t.stato_disqualifica_zone, &t.stato_lentisporche_zone}) {
        FUZZ_CHECK((*z)[0] == 0);
        for (int i = 1; i <= StatoTabelle::kZone; ++i) FUZZ_CHECK((*z)[i] <= 1);
    }
    for (int i = 0; i <= StatoTabelle::kSettori; ++i) FUZZ_CHECK(t.stato_settori[i] <= 15);
    FUZZ_CHECK(t.stato_oc[0] == 0 && t.stato_settori[0] == 0);
    for (int i = 0; i <= StatoTabelle::kReleSirene; ++i)
        FUZZ_CHECK(t.stato_rele[i] <= 1 && t.stato_sirene[i] <= 1);
    FUZZ_CHECK(t.stato_rele[0] == 0 && t.stato_sirene[0] == 0);
    for (const auto& p : st.s.StatoPeriferica) {
        for (int u = 0; u <= DatiPeriferica::kUnita; ++u) {
            FUZZ_CHECK(p.stato_ATTENZIONE[u] <= 1);
            for (int b = 0; b < DatiPeriferica::kCondizioni; ++b)
                FUZZ_CHECK(p.stato_COND[static_cast<std::size_t>(b)][u] <= 1 &&
                           p.stato_COND_mem[static_cast<std::size_t>(b)][u] <= 1);
            const QString& riga = p.stato_ATTENZIONE_STRINGA[u];
            FUZZ_CHECK(riga.isEmpty() || riga.startsWith(QStringLiteral("12:00:00 - ")));
        }
    }
    FUZZ_CHECK(st.versione.Num_XProt_Vers >= 0);
    FUZZ_CHECK(st.versione.Ask_Byte_Zone_ADD == (st.versione.Num_XProt_Vers >= 1000));
    FUZZ_CHECK(st.tpx == 0 || !st.arrivata || !st.eseguito);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static TestiLingua testi = [] {
        TestiLingua t(300);
        for (int n = 1; n <= 300; ++n) t.Imposta(n, QStringLiteral("M%1").arg(n));
        return t;
    }();
    Ingresso in(data, size);
    auto st = std::make_unique<Stato>();
    auto m = std::make_unique<MessaggioRx>();
    SinkConta sink;
    const std::array<uint8_t, 4> settori{1, 2, 64, 0};
    st->t.Azzera_Stati_X();

    while (!in.Finito()) {
        const uint8_t op = in.Byte();
        const AmbienteSystem amb{testi, static_cast<uint8_t>(op >> 5 & 1), QTime(12, 0, 0)};
        switch (op % 10) {
            case 0:
                Componi(in, *m, op);
                X_elabora_SysVersion(*m, st->versione);
                break;
            case 1:
                Componi(in, *m, op);
                X_elabora_zone(*m, st->ctx);
                break;
            case 2:
                Componi(in, *m, op);
                X_elabora_zone_add(*m, st->ctx);
                break;
            case 3:
                Componi(in, *m, op);
                X_elabora_OC(*m, st->ctx);
                break;
            case 4:
                Componi(in, *m, op);
                X_elabora_SETT(*m, st->ctx, settori);
                break;
            case 5:
            case 6:
                Componi(in, *m, op);
                X_elabora_SYSTEM(*m, st->s, st->t, amb, sink);
                break;
            case 7:  // the display reports what it saw
                st->t.stato_zone_prec = st->t.stato_zone;
                st->t.stato_esclus_zone_prec = st->t.stato_esclus_zone;
                st->t.stato_oc_prec = st->t.stato_oc;
                st->t.stato_settori_prec = st->t.stato_settori;
                st->aggiorna = st->clear = false;
                break;
            case 8: {  // the operator resets an alarm, or asks a command
                const int z = 1 + (in.Byte() << 8 | in.Byte()) % StatoTabelle::kZone;
                if (st->t.stato_allarme_zone[z]) {
                    st->t.stato_allarme_zone[z] = 0;
                    st->t.stato_allarme_zone_prec[z] = 1;
                    st->t.reset_allarme_zone[z] = 1;
                }
                st->eseguito = true;
                st->arrivata = false;
                st->tpx = static_cast<uint8_t>(4 + op / 10 % 3);
                break;
            }
            default:  // going off line and on line again
                st->s.Azzera_Periferiche_OffLine();
                st->t.Azzera_Stati_OffLine_X(in.Byte() * 3, in.Byte(), settori);
                st->t.Azzera_Stati_X();
                break;
        }
    }
    Controlla(*st);
    return 0;
}
