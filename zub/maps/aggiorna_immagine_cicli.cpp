// The element loops of a logged-in pass. Until the events and marks of each
// kind are built, the zone and output loops do what a drawn map does for the
// link: the twins take the present values, so the parsers see only real
// changes. The alarm memory is no twin: it stays until the alarm is acknowledged.
#include <algorithm>

#include "zub/frame/cliente_dati.h"
#include "zub/frame/sito_cliente.h"
#include "zub/link/collegamento.h"
#include "zub/maps/aggiorna_immagine.h"
#include "zub/maps/livella_gemelli.h"
#include "zub/maps/stato_mappe.h"

void AggiornaImmagine::CicloZone(QString&) {
    const SitoCliente& sito = Cliente();
    const int numZone = std::clamp<int>(sito.MappaCliente.NumZone, 0, StatoTabelle::kZone);
    LivellaGemelli(link_.Tabelle(), numZone, 0);
    // A zone out of use shows no bubble.
    for (int z = 1; z <= StatoTabelle::kZone; ++z)
        if (z > numZone || !sito.ElencoZone[static_cast<std::size_t>(z)].Attivo)
            stato_.BatteriaBassaMostrata[static_cast<std::size_t>(z)] = false;
}

void AggiornaImmagine::CicloUscite(QString&) {
    LivellaGemelli(link_.Tabelle(), 0, Cliente().MappaCliente.NumUscite);
}

void AggiornaImmagine::CicloTelecamere(QString&) {}

void AggiornaImmagine::CicloPuntiAccesso(QString&) {}
