#pragma once

struct Dati_Zona_Oc;
struct StatoTabelle;
struct TelaMappa;

// The forms of a zone mark and the state code each is drawn with.
enum class FormaSegnoZona { Simbolo, Icona, IconaDoppia };

// The live state code of zone n for a form: tamper, else open, else bypassed, else normal.
// The alarm is drawn by the procedures themselves.
int CodiceStatoZona(const StatoTabelle& t, int n, FormaSegnoZona forma);

// The mark of zone i, in use, on the shown map: its own place and icon, the
// number and state of the zone it stands for (a linked number outside
// 1..700 counts as none). A zone of another map or not placed gets no mark.
// A two-ended zone writes its second end's rotation and snapped place back into z.
void DisegnaSegnoZona(TelaMappa& tela, int i, Dati_Zona_Oc& z, int mappa, bool icone);
