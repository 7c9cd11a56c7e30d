#include "zub/maps/servizi_mappa.h"

#include "zub/frame/cliente_dati.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/collegamento.h"

ServiziMappa::ServiziMappa(Collegamento& link, VistaPassaggio& passaggio, VistaCatena catena,
                           QObject* padreTimer)
    : link_(link),
      TmrRiproduzioneFonie_(
          std::make_unique<ZubTimer>(QStringLiteral("TmrRiproduzioneFonie"), 1, true, padreTimer)),
      passaggio_(link, stato_, passaggio, *TmrRiproduzioneFonie_),
      catena_(
          stato_, catena, [this] { passaggio_.Aggiorna_Immagine(); }, padreTimer) {}

ServiziMappa::~ServiziMappa() = default;

void ServiziMappa::AvviaTimer2() {
    catena_.Timer2->setInterval(1);
    catena_.Timer2->setEnabled(true);
}

void ServiziMappa::Aggiorna_Immagine() { passaggio_.Aggiorna_Immagine(); }

// ON LINE and every way of going off line come here, which is when the
// low-battery rows shown start afresh too, and the access points' sector
// latch takes the value the sector table starts from, so the first pass
// neither clears nor repaints for nothing.
void ServiziMappa::AzzeraZonaApertaConSettoreAcceso() {
    stato_.ZonaApertaConSettoreAcceso = false;
    stato_.BatteriaBassaMostrata.fill(false);
    stato_.SettorePuntiAccesso.fill(link_.Impostazioni().TipoLink == Protocollo_X ? MODO_OFF : 0);
}

void ServiziMappa::SequenzaAutomatica(int secondi) { catena_.SequenzaAutomatica(secondi); }

void ServiziMappa::NascondiCmdtmrsequenza() { catena_.NascondiCmdtmrsequenza(); }
