#pragma once
#include <cmath>

// 0 in either coordinate means not placed; a value that is no number is not a place either.
inline bool Posizionato(float X, float Y) { return X != 0 && Y != 0 && std::isfinite(X) && std::isfinite(Y); }

// An element in use, placed on the map.
template <typename Record>
bool SullaMappa(const Record& r, int mappa) {
    return r.Attivo && r.NumMappa == mappa && Posizionato(r.PosX, r.PosY);
}
