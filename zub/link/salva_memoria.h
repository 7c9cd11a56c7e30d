#pragma once
#include <QString>

#include "zub/link/esito_operazione.h"
#include "zub/link/messaggio_rx.h"

// <program folder>/CLIENTE/C<account>/Report/tmp_mem.bin
QString PercorsoDumpMemoria(const QString& numCliente);

// Writes the event-memory reply as the dump for rolt: inmsg(1) to inmsg(lun_rx),
// raw, nothing else (at most the capacity of inmsg). An older dump is deleted
// first; a dump that could not be written whole is removed again.
EsitoOperazione Salva_Memoria(const MessaggioRx& messaggio, const QString& numCliente);
