#pragma once
#include <cstdint>

#include "zub/link/messaggio_rx.h"
#include "zub/link/stato_tabelle.h"

// Decoders of the classic GET_STATO messages: selector inmsg(6), coding
// inmsg(7), data byte k at inmsg(7 + k) up to lun_rx. Wire number v is object
// v + 1. Numbers that do not fit a table, and pairs cut short, are left out.

// Zones (selectors 1..4) and outputs, by coding; both set Aggiorna_Mappa.
void Elabora_Zone(const MessaggioRx& msg, StatoTabelle& tabelle, bool& Aggiorna_Mappa);
void Elabora_OC(const MessaggioRx& msg, StatoTabelle& tabelle, bool& Aggiorna_Mappa);

// Full state of zones 1..88 / outputs 1..40: a bitmap, or a list of the objects set.
void Elabora_Zone_Complete(bool bitmap, const MessaggioRx& msg, StatoTabelle& tabelle, uint8_t selettore);
void Elabora_OC_Complete(bool bitmap, const MessaggioRx& msg, StatoTabelle& tabelle);

// Lists: mode 0 clears the listed objects, mode 1 sets them, mode 5 sets the
// first n (n = data byte 1) and clears the rest.
void elabora_differenziale(int modo, const MessaggioRx& msg, StatoTabelle& tabelle, uint8_t selettore);

// Object numeroFilo + 1 of the selector's table (1..4 zones, 6 outputs) := valore.
void Imposta_Stato(StatoTabelle& tabelle, uint8_t selettore, uint8_t valore, int numeroFilo);

// Relays, sirens (bitmask in data byte 1), the tamper output and the sector
// pairs; a message in another coding changes nothing, Aggiorna_Mappa included.
void Elabora_Rele(const MessaggioRx& msg, StatoTabelle& tabelle, bool& Aggiorna_Mappa);
void Elabora_Sirene(const MessaggioRx& msg, StatoTabelle& tabelle, bool& Aggiorna_Mappa);
void Elabora_Uscita_Tamper(const MessaggioRx& msg, bool& Aggiorna_Mappa);
void Elabora_Settori(const MessaggioRx& msg, StatoTabelle& tabelle, bool& Aggiorna_Mappa);
