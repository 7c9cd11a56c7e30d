#include "zub/maps/aggiorna_immagine.h"

#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_console_link.h"
#include "zub/maps/stato_mappe.h"
#include "zub/maps/vista_passaggio.h"

AggiornaImmagine::AggiornaImmagine(Collegamento& link, StatoMappe& stato, VistaPassaggio& vista,
                                   ZubTimer& TmrRiproduzioneFonie)
    : link_(link), stato_(stato), vista_(vista), TmrRiproduzioneFonie_(TmrRiproduzioneFonie) {}

// The least of the pass: its end hand-offs.
void AggiornaImmagine::Aggiorna_Immagine() {
    ++passaggi_;
    StatoLink& s = link_.Stato();
    s.AttivaClearScreen = false;
    if (s.Dlogin != OKTAR_SET) return;
    if (link_.Impostazioni().TipoLink == Protocollo_X) {
        s.AggiornamentoImmagine = false;
        link_.Timer().TmrScheduleX->setEnabled(true);
    }
    link_.Console().AvviaTimer1();
}
