#pragma once
#include <QStringList>

#include "zub/editors/impostazioni_controlli.h"

struct SitoCliente;
struct StatoCliente;

// The records into the settings window's controls, step by step; a stored
// value that a control cannot take leaves the control as it was. The
// address text and the DNS flag of the run state are rebuilt from the
// stored address and name. The serial port list is the window's own
// (porte_seriali.h); this step only takes the stored port number.
void Carica_Impostazioni(const SitoCliente& sito, const QStringList& voci, ControlliImpostazioni& c,
                         StatoCliente& stato);

// The module's address bytes as dotted decimal text ("192.168.1.20").
QString TestoIndirizzo(const Dati_Cliente& m);
