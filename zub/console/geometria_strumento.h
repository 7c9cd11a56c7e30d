#pragma once
#include <QRect>
#include <QSize>
#include <QString>

// The size and place of a tool window, in twips, frame included, kept across
// its openings within one run (Report_Altezza, Report_Larghezza,
// Report_Sinistra, Report_Sopra and the Info window's four). A size of 0 means
// the operator never resized it.
struct GeometriaStrumento {
    int Altezza = 0;
    int Larghezza = 0;
    int Sinistra = 0;
    int Sopra = 0;
};

// Designed sizes, width × height in twips.
inline constexpr QSize kProgettoReport{7530, 2520};
inline constexpr QSize kProgettoInfo{7545, 3675};

// Where a tool window opens, in twips: at its saved size and place once the
// operator has resized it, else at its designed size with its left at the
// right edge of the main window's left column and its bottom 200 twips below
// the top of the console row (the main window's own coordinates, as they are).
QRect PostoApertura(const GeometriaStrumento& g, QSize progetto, int destraColonna, int sopraConsole);

// A tool window's caption from message n: in manager mode the customer comes first.
QString TitoloStrumento(int messaggio);
