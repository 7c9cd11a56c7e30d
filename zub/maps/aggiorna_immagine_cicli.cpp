// The zone loop of a logged-in pass: each zone's turn reports its events and draws its mark.
#include <algorithm>

#include "zub/frame/cliente_dati.h"
#include "zub/frame/sito_cliente.h"
#include "zub/link/collegamento.h"
#include "zub/maps/aggiorna_immagine.h"
#include "zub/maps/eventi_zona.h"
#include "zub/maps/reazioni_evento.h"
#include "zub/maps/segno_zona.h"
#include "zub/maps/stato_mappe.h"
#include "zub/maps/vista_passaggio.h"

void AggiornaImmagine::CicloZone(TelaMappa& tela, int mappa, QString& tmpStringa) {
    SitoCliente& sito = Cliente();
    const Dati_Cliente& m = sito.MappaCliente;
    const int numZone = std::clamp<int>(m.NumZone, 0,
                                        std::min({int(StatoTabelle::kZone), int(sito.ElencoZone.size()) - 1,
                                                  int(sito.MessaggiZone.size()) - 1}));
    const bool icone = m.VisualizzaIcone != 0;
    const bool report = m.VisualizzaLog == 1 && stato_.Report_Aperto;
    ReazioniEvento reazioni(stato_, vista_, link_.Vista().finestra, registro_, *oculo_);
    EventiZona eventi(link_.Tabelle(), stato_, reazioni);

    for (int i = 1; i <= numZone; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Dati_Zona_Oc& z = sito.ElencoZone[k];
        tmpStringa.clear();
        reazioni.PrefissoOra();
        if (z.Attivo) {
            eventi.Turno(i, z, sito.MessaggiZone[k], tmpStringa);
            DisegnaSegnoZona(tela, i, z, mappa, icone);
        }
        if (report && !(tmpStringa.isEmpty() && stato_.MessaggioReport.isEmpty() &&
                        stato_.TmpStringaSegnalazioni.isEmpty()))
            vista_.Aggiorna_Report();
    }
    eventi.TokenFinale();

    // A zone out of use shows no bubble.
    for (int z = 1; z <= StatoTabelle::kZone; ++z)
        if (z > numZone || !sito.ElencoZone[static_cast<std::size_t>(z)].Attivo)
            stato_.BatteriaBassaMostrata[static_cast<std::size_t>(z)] = false;
}
