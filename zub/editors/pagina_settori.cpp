#include "zub/editors/pagina_settori.h"

#include "common/testo.h"
#include "zub/editors/navigazione_punti.h"
#include "zub/frame/bit_helpers.h"
#include "zub/frame/settori_abilitati.h"
#include "zub/frame/sito_cliente.h"

namespace {

constexpr int kSettoriClassici = 4;

// Protocol X: sector s is bit (s - 1) mod 8 of byte (s - 1) div 8.
// Classic: sector s is bit s of byte 0.
std::size_t ByteSettore(int s, bool x) { return x ? static_cast<std::size_t>((s - 1) / 8) : 0; }
uint8_t BitSettore(int s, bool x) { return static_cast<uint8_t>(x ? (s - 1) % 8 : s); }

int SettoriDelLayout(bool x) { return x ? kMaxSettori : kSettoriClassici; }

}  // namespace

bool LayoutSettoriX(const Dati_Cliente& cliente) { return cliente.TipoLink == 1; }

void Carica_Settori(const SitoCliente& sito, StatoCliente& stato, PaginaSettoriPunti& p) {
    const Dati_Cliente& c = sito.MappaCliente;
    const bool x = LayoutSettoriX(c);
    p.SSChkSettore.fill(false);
    stato.NumSettoriAbilitati = 0;
    for (int s = 1; s <= SettoriDelLayout(x); ++s) {
        p.SSChkSettore[s] = Bit_Test(c.SettoriAbilitati[ByteSettore(s, x)], BitSettore(s, x));
        if (p.SSChkSettore[s]) ++stato.NumSettoriAbilitati;
    }
    // A flag of any value but 1 shows as off.
    for (int s = 1; s <= kMaxSettori; ++s) p.chkAbilAudioSett[s] = c.AudioSettori[s] == 1;
    p.StringaSet = c.NomiSettori;
    for (int i = 0; i < kZoneSettore; ++i) p.NumPart[i] = QString::number(sito.ElencoZone[i + 1].Settore);
}

void Salva_Settori(const PaginaSettoriPunti& p, SitoCliente& sito, StatoCliente& stato) {
    Dati_Cliente& c = sito.MappaCliente;
    const bool x = LayoutSettoriX(c);
    const int settori = SettoriDelLayout(x);
    for (int s = 1; s <= settori; ++s)
        Bit_Set(c.SettoriAbilitati[ByteSettore(s, x)], BitSettore(s, x), p.SSChkSettore[s]);
    if (x) {
        Calcola_Settori_Abilitati(c, stato);
    } else {
        // The classic list keeps what it held; only the count follows the page.
        c.SettoriAssociati = 0;
        stato.NumSettoriAbilitati = 0;
        for (int s = 1; s <= settori; ++s)
            if (p.SSChkSettore[s]) ++stato.NumSettoriAbilitati;
    }
    for (int s = 1; s <= settori; ++s) c.AudioSettori[s] = p.chkAbilAudioSett[s] ? 1 : 0;
    for (int s = 0; s <= settori; ++s) c.NomiSettori[s] = p.StringaSet[s];
    for (int i = 0; i < kZoneSettore; ++i) {
        const std::optional<double> valore = ValoreNumero(p.NumPart[i]);
        if (!valore) continue;
        const double settore = ArrotondaPari(*valore);
        if (settore >= 0 && settore <= 255) sito.ElencoZone[i + 1].Settore = static_cast<uint8_t>(settore);
    }
}
