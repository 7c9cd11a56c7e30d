// The element loops of a logged-in pass. Until the events and marks of each
// kind are built, the zone and output loops do what a drawn map does for the
// link: the twins take the present values, so the parsers see only real
// changes. The alarm memory is no twin: it stays until the alarm is acknowledged.
#include <algorithm>
#include <utility>

#include "zub/frame/cliente_dati.h"
#include "zub/frame/sito_cliente.h"
#include "zub/link/collegamento.h"
#include "zub/maps/aggiorna_immagine.h"
#include "zub/maps/stato_mappe.h"

void AggiornaImmagine::CicloZone(QString&) {
    using Tabella = StatoTabelle::TabellaZone StatoTabelle::*;
    static const std::pair<Tabella, Tabella> kCoppie[] = {
        {&StatoTabelle::stato_zone, &StatoTabelle::stato_zone_prec},
        {&StatoTabelle::stato_tamper_zone, &StatoTabelle::stato_tamper_zone_prec},
        {&StatoTabelle::stato_esclus_zone, &StatoTabelle::stato_esclus_zone_prec},
        {&StatoTabelle::stato_attiva_zone, &StatoTabelle::stato_attiva_zone_prec},
        {&StatoTabelle::stato_battb_zone, &StatoTabelle::stato_battb_zone_prec},
        {&StatoTabelle::stato_anomalia_zone, &StatoTabelle::stato_anomalia_zone_prec},
        {&StatoTabelle::stato_antimask_zone, &StatoTabelle::stato_antimask_zone_prec},
        {&StatoTabelle::stato_sopravv_zone, &StatoTabelle::stato_sopravv_zone_prec},
        {&StatoTabelle::stato_disqualifica_zone, &StatoTabelle::stato_disqualifica_zone_prec},
        {&StatoTabelle::stato_lentisporche_zone, &StatoTabelle::stato_lentisporche_zone_prec},
    };
    StatoTabelle& t = link_.Tabelle();
    const int numZone = std::clamp<int>(Cliente().MappaCliente.NumZone, 0, StatoTabelle::kZone);
    for (const auto& [tabella, prec] : kCoppie)
        for (int z = 1; z <= numZone; ++z) (t.*prec)[z] = (t.*tabella)[z];
    // A zone out of use shows no bubble.
    const SitoCliente& sito = Cliente();
    for (int z = 1; z <= StatoTabelle::kZone; ++z)
        if (z > numZone || !sito.ElencoZone[static_cast<std::size_t>(z)].Attivo)
            stato_.BatteriaBassaMostrata[static_cast<std::size_t>(z)] = false;
}

void AggiornaImmagine::CicloUscite(QString&) {
    StatoTabelle& t = link_.Tabelle();
    const int numUscite = std::clamp<int>(Cliente().MappaCliente.NumUscite, 0, StatoTabelle::kUscite);
    for (int o = 1; o <= numUscite; ++o) t.stato_oc_prec[o] = t.stato_oc[o];
}

void AggiornaImmagine::CicloTelecamere(QString&) {}

void AggiornaImmagine::CicloPuntiAccesso(QString&) {}
