#pragma once
#include <QString>
#include <optional>

#include "zub/editors/impostazioni_controlli.h"

// The operator codes' tab as plain values: the count box, the rows it shows
// and the codes they hold.

// The rows a count text shows: its leading number; nothing when it is above
// 20 (the rows stay as they were). An empty text is rewritten to "0" by the
// window before this runs.
std::optional<int> RigheDelConteggio(const QString& testo);

// CodiciOperatore into the count box and the rows; returns the rows shown. A
// stored count above 20 loads as 20, below 0 as 0.
int Carica_Codici_Operatore(const Dati_Codici_Operatore& codici, ControlliImpostazioni& c);

// The rows into CodiciOperatore: the count box's whole number from 0 to 20,
// else the rows shown; codes and names above the count keep their values.
void Salva_Codici_Operatore(const ControlliImpostazioni& c, int righeMostrate, Dati_Codici_Operatore& codici);

enum class EsitoCodice { Valido, NonSeiCifre, Duplicato };

// The check of row i's code (0-based) against the other shown rows.
EsitoCodice ControllaCodiceOperatore(const ControlliImpostazioni& c, int righeMostrate, int i);

// The first shown row whose code is not six digits: an enabled code that
// could not unlock the console, or would unlock it with nothing typed.
std::optional<int> PrimaRigaNonValida(const ControlliImpostazioni& c, int righeMostrate);
