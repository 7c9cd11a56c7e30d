#include "zub/link/decoder_classico.h"

#include <QString>
#include <algorithm>
#include <array>

#include "zub/frame/bit_helpers.h"
#include "zub/frame/run_state.h"
#include "zub/link/codici_protocollo.h"

namespace {

constexpr int kPrimoDato = 8;

int FineDati(const MessaggioRx& msg) { return std::min(msg.lun_rx, MessaggioRx::kCapacita); }
int NumeroDati(const MessaggioRx& msg) { return std::max(0, FineDati(msg) - kPrimoDato + 1); }
uint8_t Dato(const MessaggioRx& msg, int k) { return msg(kPrimoDato - 1 + k); }
// A message shorter than its header carries no selector or coding of its own.
bool SenzaIntestazione(const MessaggioRx& msg) { return msg.lun_rx < kPrimoDato - 1; }

StatoTabelle::TabellaZone* TabellaZone(StatoTabelle& t, uint8_t selettore) {
    switch (selettore) {
        case SEL_STATO_ZONE_DIG:
            return &t.stato_zone;
        case SEL_TAMPER_ZONE:
            return &t.stato_tamper_zone;
        case SEL_BYPASS_ZONE:
            return &t.stato_esclus_zone;
        case SEL_BATTBASSA_ZONE:
            return &t.stato_battb_zone;
        default:
            return nullptr;
    }
}

// Objects 1..N from a bitmap or a list; bits and numbers beyond N are left out.
template <int N>
std::array<uint8_t, N + 1> StatoCompleto(bool bitmap, const MessaggioRx& msg) {
    std::array<uint8_t, N + 1> lavoro{};
    const int n = NumeroDati(msg);
    for (int k = 1; k <= n; ++k) {
        const uint8_t d = Dato(msg, k);
        if (bitmap) {
            for (int b = 0; b < 8; ++b) {
                const int oggetto = 8 * (k - 1) + b + 1;
                if (oggetto <= N && Bit_Test(d, static_cast<uint8_t>(b)))
                    lavoro[static_cast<std::size_t>(oggetto)] = 1;
            }
        } else if (d + 1 <= N) {
            lavoro[static_cast<std::size_t>(d + 1)] = 1;
        }
    }
    return lavoro;
}

void Differenziale(const MessaggioRx& msg, StatoTabelle& t, uint8_t selettore, uint8_t coding) {
    switch (coding) {
        case COD_LISTA_RESET:
            elabora_differenziale(0, msg, t, selettore);
            break;
        case COD_DIFFERENZIALE:
            elabora_differenziale(5, msg, t, selettore);
            break;
        case COD_LISTA_SET:
            elabora_differenziale(1, msg, t, selettore);
            break;
        default:
            break;
    }
}

}  // namespace

void Imposta_Stato(StatoTabelle& t, uint8_t selettore, uint8_t valore, int numeroFilo) {
    const int oggetto = numeroFilo + 1;
    if (selettore == SEL_USCITA_OC_DIG) {
        if (oggetto >= 1 && oggetto <= StatoTabelle::kUscite) t.stato_oc[oggetto] = valore;
        return;
    }
    auto* tabella = TabellaZone(t, selettore);
    if (tabella && oggetto >= 1 && oggetto <= StatoTabelle::kZone) (*tabella)[oggetto] = valore;
}

void elabora_differenziale(int modo, const MessaggioRx& msg, StatoTabelle& t, uint8_t selettore) {
    const int n = NumeroDati(msg);
    if (modo == 5) {
        const int quanti = n >= 1 ? Dato(msg, 1) : 0;
        ZUB_TRACE(QStringLiteral(" > elabora_differenziale : punto 1 - valore di c_inmsg(8) : ") +
                  QString::number(quanti));
        ZUB_TRACE(QStringLiteral(" > elabora_differenziale : punto 1 - valore di nop        : ") +
                  QString::number(quanti + 8));
        ZUB_TRACE(QStringLiteral(" > elabora_differenziale : punto 1 - valore di c_lung     : ") +
                  QString::number(msg.lun_rx));
        // A count larger than the list sets the whole list.
        for (int k = 2; k <= n; ++k) Imposta_Stato(t, selettore, k <= quanti + 1 ? 1 : 0, Dato(msg, k));
        return;
    }
    ZUB_TRACE(QStringLiteral(" > elabora_differenziale : punto 2 - valore di c_lung     : ") +
              QString::number(msg.lun_rx));
    if (modo != 0 && modo != 1) return;
    for (int k = 1; k <= n; ++k) Imposta_Stato(t, selettore, modo == 1 ? 1 : 0, Dato(msg, k));
}

void Elabora_Zone_Complete(bool bitmap, const MessaggioRx& msg, StatoTabelle& t, uint8_t selettore) {
    auto* tabella = TabellaZone(t, selettore);
    if (!tabella) return;
    const auto lavoro = StatoCompleto<StatoTabelle::kZoneClassico>(bitmap, msg);
    for (int z = 1; z <= StatoTabelle::kZoneClassico; ++z)
        (*tabella)[z] = lavoro[static_cast<std::size_t>(z)];
}

void Elabora_OC_Complete(bool bitmap, const MessaggioRx& msg, StatoTabelle& t) {
    const auto lavoro = StatoCompleto<StatoTabelle::kUsciteClassico>(bitmap, msg);
    for (int o = 1; o <= StatoTabelle::kUsciteClassico; ++o)
        t.stato_oc[o] = lavoro[static_cast<std::size_t>(o)];
}

void Elabora_Zone(const MessaggioRx& msg, StatoTabelle& t, bool& Aggiorna_Mappa) {
    if (SenzaIntestazione(msg)) return;
    const uint8_t selettore = msg(6);
    const uint8_t coding = msg(7);
    if (TabellaZone(t, selettore)) {  // another selector writes no table
        if (coding == COD_BITMAP || coding == COD_LISTA)
            Elabora_Zone_Complete(coding == COD_BITMAP, msg, t, selettore);
        else
            Differenziale(msg, t, selettore, coding);
    }
    Aggiorna_Mappa = true;
}

void Elabora_OC(const MessaggioRx& msg, StatoTabelle& t, bool& Aggiorna_Mappa) {
    if (SenzaIntestazione(msg)) return;
    const uint8_t coding = msg(7);
    if (coding == COD_BITMAP || coding == COD_LISTA)
        Elabora_OC_Complete(coding == COD_BITMAP, msg, t);
    else
        Differenziale(msg, t, SEL_USCITA_OC_DIG, coding);
    Aggiorna_Mappa = true;
}

void Elabora_Rele(const MessaggioRx& msg, StatoTabelle& t, bool& Aggiorna_Mappa) {
    if (SenzaIntestazione(msg) || msg(7) != COD_BITMAP || NumeroDati(msg) < 1) return;
    Aggiorna_Mappa = true;
    const uint8_t d = Dato(msg, 1);
    for (int m = 1; m <= StatoTabelle::kReleClassico; ++m)
        t.stato_rele[m] = Bit_Test(d, static_cast<uint8_t>(m - 1));
}

void Elabora_Sirene(const MessaggioRx& msg, StatoTabelle& t, bool& Aggiorna_Mappa) {
    if (SenzaIntestazione(msg) || msg(7) != COD_BITMAP || NumeroDati(msg) < 1) return;
    Aggiorna_Mappa = true;
    const uint8_t d = Dato(msg, 1);
    // Siren m is bit m; bit 0 is not used.
    for (int m = 1; m <= StatoTabelle::kReleClassico; ++m)
        t.stato_sirene[m] = Bit_Test(d, static_cast<uint8_t>(m));
}

void Elabora_Uscita_Tamper(const MessaggioRx& msg, bool& Aggiorna_Mappa) {
    if (!SenzaIntestazione(msg) && msg(7) == COD_BITMAP) Aggiorna_Mappa = true;
}

void Elabora_Settori(const MessaggioRx& msg, StatoTabelle& t, bool& Aggiorna_Mappa) {
    if (SenzaIntestazione(msg) || msg(7) != 0) return;
    Aggiorna_Mappa = true;
    const int n = NumeroDati(msg);
    for (int k = 1; k + 1 <= n; k += 2) {
        const int indice = Dato(msg, k);
        if (indice < StatoTabelle::kSettoriClassico) t.stato_settori[indice + 1] = Dato(msg, k + 1);
    }
}
