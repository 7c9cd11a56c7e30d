#include "mappa_prova.h"

#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_console_link.h"
#include "zub/maps/livella_gemelli.h"

MappaProva::MappaProva(Collegamento& link)
    : Timer2(std::make_unique<ZubTimer>(QStringLiteral("Timer2"), 1, true)), link_(link) {
    QObject::connect(Timer2.get(), &ZubTimer::timeout, Timer2.get(), [this] { Aggiorna_Immagine(); });
}

MappaProva::~MappaProva() = default;

void MappaProva::AvviaTimer2() {
    Timer2->setInterval(1);
    Timer2->setEnabled(true);
}

void MappaProva::Aggiorna_Immagine() {
    ++PassaggiAggiornamento;
    StatoLink& s = link_.Stato();
    s.AttivaClearScreen = false;
    if (s.Dlogin != OKTAR_SET) return;
    LivellaGemelli(link_.Tabelle(), StatoTabelle::kZone, StatoTabelle::kUscite);
    if (link_.Impostazioni().TipoLink == Protocollo_X) {
        s.AggiornamentoImmagine = false;
        link_.Timer().TmrScheduleX->setEnabled(true);
    }
    link_.Console().AvviaTimer1();
}
