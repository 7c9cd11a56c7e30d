#pragma once
#include "zub/maps/tela_mappa.h"

// The icon form: the icon, the number label, the alarm ring and the condition bubble.
void DisegnaZonaIcona(TelaMappa& c, int n, double X, double Y, int tipoIcona, int rotazione, int zoom,
                      int stato);
// Logged in: the armed dot and the condition bubble at (bx, by), and the end of a low-battery row.
void CondizioniZonaIcona(TelaMappa& c, int n, double X, double Y, double bx, double by);
// The symbol form: a box in the state's colour with the number, the alarm circle and the bubble.
void DisegnaZonaSimbolo(TelaMappa& c, int n, double X, double Y, int stato);
