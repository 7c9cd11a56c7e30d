#pragma once

struct SorgentePalette;
struct ValoriPosizionamento;

// A press on a map: every armed click placement takes (X, Y) twips, is
// disarmed and marked placed (a zone's second end with SecondoPuntoZona).
// True when one did.
bool PosizionaConPressione(ValoriPosizionamento& v, float X, float Y);

// A palette image dropped at (X, Y): its kind takes the place and the icon
// type and is marked placed; an armed click placement stays armed.
void PosizionaConRilascio(ValoriPosizionamento& v, const SorgentePalette& sorgente, float X, float Y);
