#include "mappa_prova.h"

#include <utility>

#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_console_link.h"

MappaProva::MappaProva(Collegamento& link)
    : Timer2(std::make_unique<ZubTimer>(QStringLiteral("Timer2"), 1, true)), link_(link) {
    QObject::connect(Timer2.get(), &ZubTimer::timeout, Timer2.get(), [this] { Aggiorna_Immagine(); });
}

MappaProva::~MappaProva() = default;

void MappaProva::AvviaTimer2() {
    Timer2->setInterval(1);
    Timer2->setEnabled(true);
}

namespace {

// What a drawn map has reported: the twins of the zone and output tables take
// the present values, so the parsers see the next change as a change.
void CopiaGemelli(StatoTabelle& t) {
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
    for (const auto& [tabella, prec] : kCoppie)
        for (int z = 1; z <= StatoTabelle::kZone; ++z) (t.*prec)[z] = (t.*tabella)[z];
    for (int o = 1; o <= StatoTabelle::kUscite; ++o) t.stato_oc_prec[o] = t.stato_oc[o];
}

}  // namespace

void MappaProva::Aggiorna_Immagine() {
    ++PassaggiAggiornamento;
    StatoLink& s = link_.Stato();
    s.AttivaClearScreen = false;
    if (s.Dlogin != OKTAR_SET) return;
    CopiaGemelli(link_.Tabelle());
    if (link_.Impostazioni().TipoLink == Protocollo_X) {
        s.AggiornamentoImmagine = false;
        link_.Timer().TmrScheduleX->setEnabled(true);
    }
    link_.Console().AvviaTimer1();
}
