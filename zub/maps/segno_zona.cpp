#include "zub/maps/segno_zona.h"

#include "zub/frame/cliente_dati.h"
#include "zub/link/stato_tabelle.h"
#include "zub/maps/disegni_mappa.h"
#include "zub/maps/posto_segno.h"
#include "zub/maps/tela_mappa.h"

namespace {

// Symbol, icon and two-ended icon codes of tamper, open, bypassed and normal.
constexpr int kCodici[4][3] = {{2, 4, 4}, {1, 2, 2}, {3, 3, 3}, {0, 1, 1}};

}  // namespace

int CodiceStatoZona(const StatoTabelle& t, int n, FormaSegnoZona forma) {
    int riga = 3;
    if (t.stato_tamper_zone[n] == 1)
        riga = 0;
    else if (t.stato_zone[n] == 1)
        riga = 1;
    else if (t.stato_esclus_zone[n] == 1)
        riga = 2;
    return kCodici[riga][static_cast<int>(forma)];
}

void DisegnaSegnoZona(TelaMappa& tela, int i, Dati_Zona_Oc& z, int mappa, bool icone) {
    if (z.NumMappa != mappa) return;
    const int n = z.NumeroAssociato >= 1 && z.NumeroAssociato <= kMaxZone ? z.NumeroAssociato : i;
    if (!Posizionato(z.PosX, z.PosY)) return;
    if (!icone) {
        Disegna_Zona_Simbolo(tela, n, z.PosX, z.PosY,
                             CodiceStatoZona(tela.tabelle, n, FormaSegnoZona::Simbolo));
    } else if (z.IconaDoppia) {
        Disegna_Zona_Doppia(tela, n, z.PosX, z.PosY, z.PosX2, z.PosY2, z.TipoIcona, z.Rotazione, z.Zoom,
                            z.Rotazione2, z.Zoom2,
                            CodiceStatoZona(tela.tabelle, n, FormaSegnoZona::IconaDoppia));
    } else {
        Disegna_Zona(tela, n, z.PosX, z.PosY, z.TipoIcona, z.Rotazione, z.Zoom,
                     CodiceStatoZona(tela.tabelle, n, FormaSegnoZona::Icona));
    }
}
