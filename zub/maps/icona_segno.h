#pragma once
#include <QString>

class QColor;
struct TelaMappa;

// The own size of a mark's icon, in twips.
struct MisureIcona {
    double W;
    double H;
};

// The icon <prefisso><tipo + 1>-<stato>-<rotazione>.ico (else the fallback)
// painted centred on (X, Y), 100 twips larger per zoom step and never smaller
// than a pixel. When neither file can be read nothing is painted and the size
// is that of the empty scratch picture, 675 x 615.
MisureIcona PosaIcona(TelaMappa& c, const QString& prefisso, int tipoIcona, int stato, int rotazione,
                      int zoom, double X, double Y);

// The width of the bar behind a number label: 400, 500, 600 for 1, 2, 3 digits, else 0.
int LarghezzaEtichetta(int n);
// How far a label moves down by the zoom step (up for a larger icon).
int SpostamentoEtichetta(int zoom);
// A number label: a bar of width w in the colour at ay + 100 + o with the pen
// in force, then the text with its top-left corner at (ax, ay + o).
void EtichettaSegno(TelaMappa& c, double ax, double ay, int w, int o, const QColor& barra,
                    const QString& testo);
