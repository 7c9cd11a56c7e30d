#pragma once
#include "zub/editors/impostazioni_controlli.h"

struct SitoCliente;
struct StatoCliente;

// What the store met that the installer is told.
struct EsitoSalvaImpostazioni {
    bool codiciUguali = false;     // user and installer code equal: neither stored
    bool codiciNonValidi = false;  // a code that is not six digits: neither stored
};

// The controls into MappaCliente and ImpostazioniEmail, step by step; a step
// whose text is not a number in its field's range leaves the field as it was.
// The run copies go with them: BloccoTastieraAttivo, UsoTCP, UsoDNS and the
// address text, rebuilt from the stored bytes so that the link connects now
// where it will connect after a restart.
EsitoSalvaImpostazioni Salva_Impostazioni(const ControlliImpostazioni& c, SitoCliente& sito,
                                          StatoCliente& stato);
