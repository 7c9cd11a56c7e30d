#pragma once
#include <QString>

// The marks a click at (X, Y) twips hits on the shown map NumMappaAttiva: the
// first hit of each kind, 0 for none. A mark is hit within 200 twips of its
// stored place in X and in Y (strictly), when it is placed, in use and on the map.
struct ColpiMappa {
    int zona = 0;
    int uscita = 0;
    int telecamera = 0;
    int puntoAccesso = 0;
};

// soloSbloccati: only outputs and access points usable on a locked console
// (BypassBloccoTastiera 1) count, and zones and cameras are not tried.
ColpiMappa CercaColpi(double X, double Y, bool soloSbloccati);

// The number a zone or output mark stands for: its linked number when that
// is a number of its table, else its own.
int NumeroZonaMostrato(int zona);
int NumeroUscitaMostrato(int uscita);

// The information line of a hit: " " + message + " : " + the number with its
// leading blank, then "   > " and the note or name when there is one.
QString RigaInfoZona(int zona);
QString RigaInfoUscita(int uscita);
QString RigaInfoTelecamera(int telecamera);
QString RigaInfoPuntoAccesso(int punto);
