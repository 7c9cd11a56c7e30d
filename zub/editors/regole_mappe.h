#pragma once
#include <QString>

#include "common/controlla_range.h"

// The map manager's rules on the rows, the names and the sizes, without the window.

inline constexpr int kRigheMappe = 64;
inline constexpr int kRighePerPagina = 5;
inline constexpr int kPagineMappe = 13;  // "5", "10", ... "60", "64"

// What the count box shows for n maps: rows 0 to righe - 1 on pages 0 to
// pagine - 1. No count addresses a row or page past the 64 the window has,
// and a count of 0 still shows the first page.
struct RighePagine {
    int righe;
    int pagine;
};
RighePagine RighePagineMappe(int n);

// The number the count or percent box begins with; no digits read as 0.
int NumeroNelTesto(const QString& testo);

// The count box brought within 1..64, whichever the protocol.
EsitoRange LimitaNumeroMappe(const QString& testo);

// The name the picture is copied and stored under: the box's text without
// leading and trailing blanks. Only a plain file name inside Disegni is accepted.
QString NomeImmagine(const QString& testoBox);
bool NomeImmagineAccettato(const QString& testoBox);

// A picture box's width or height in twips within one pixel and the 16-bit
// limit of a map entry.
inline constexpr int kLatoMinimoTwip = 15;
inline constexpr int kLatoMassimoTwip = 32767;
int LimitaLato(double twip);
