#pragma once
#include <QString>

struct VistaCliente;
class VistaClienteFinestra;

// Opens the customer of the run: shows Form3 when neither number nor code was
// given, checks the access code, reads the customer file or sets the defaults
// of a new customer, and sets up the map controls through the main window.
// True only when an existing customer file was read and accepted.
// Sets ClienteStato().ClienteCaricato to the result as well.
bool Carica_Cliente(const VistaCliente& vista);

struct EsitoSalvataggio {
    bool ok = false;
    QString errore;  // the system's error text when the save failed
};

// Writes the whole customer file from the records in memory. A failure leaves
// the old file as it was and is reported, never silent. The window gives the
// hand-set size.
EsitoSalvataggio Salva_Cliente(const VistaClienteFinestra& finestra);
