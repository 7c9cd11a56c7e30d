#pragma once
#include <QTime>
#include <cstdint>

#include "common/lingua.h"
#include "zub/link/messaggio_rx.h"
#include "zub/link/sink_info_sistema.h"
#include "zub/link/stato_sistema_x.h"
#include "zub/link/stato_tabelle.h"

// What the system-record parser reads besides the reply.
struct AmbienteSystem {
    const TestiLingua& testi;        // zub's messages
    uint8_t EmailEventiTecnici = 0;  // customer option: technical events go into the e-mail
    QTime ora;                       // time of day written in the attention lines
};

// AGE_SYSTEM: the central's and the units' records into the peripheral state,
// the relay and siren tables and the central's values; each record whose
// conditions changed leaves a time-stamped attention line. A unit number
// outside 1..32 or a record cut short by the reply's end ends the parse.
void X_elabora_SYSTEM(const MessaggioRx& msg, StatoSistemaX& sistema, StatoTabelle& tabelle,
                      const AmbienteSystem& ambiente, SinkInfoSistema& sink);
