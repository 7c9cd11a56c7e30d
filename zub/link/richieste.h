#pragma once
#include <QString>
#include <cstdint>

#include "zub/link/casella_richieste.h"
#include "zub/link/stato_tabelle.h"

// What the request builder reads besides the mailbox.
struct ContestoRichiesta {
    int TipoLink = Protocollo_Classico;
    QString CodiceConnessione;     // six digits
    uint8_t SettoriAssociati = 0;  // classic login: sectors associated with the PC
    // The bypass and output toggles read stato_esclus_zone and stato_oc; none reads as all 0.
    const StatoTabelle* tabelle = nullptr;
};

// tmrCMD's encoding of comandoTP into outmsg(1..lung_tx) in the customer's
// family. Returns true when a payload was built; otherwise outmsg and lung_tx
// keep their values, except a classic arming value outside the table, which
// sets lung_tx to 0. The protocol X logout turns NumeroSessione 0 into 1.
// A zone or output number outside its table builds nothing.
bool Costruisci_Richiesta(CasellaRichieste& casella, const ContestoRichiesta& contesto,
                          uint8_t& NumeroSessione);

// The code's name for the trace, e.g. "TP_ASK_STATO_ZONE"; the number for an unknown code.
QString Nome_comandoTP(uint8_t comandoTP);
