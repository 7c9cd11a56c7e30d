#pragma once

class QColor;

// What the map chain does to the map pictures Mappa(1..64) and the map
// buttons cmdMappa(0..63). The map area implements it; tests record it.
class VistaCatenaMappe {
public:
    virtual ~VistaCatenaMappe() = default;

    virtual void VisibileMappa(int n, bool visibile) = 0;
    // Mappa(n) moved and sized to a map box in twips, taken as it stands.
    virtual void PosizionaMappa(int n, double left, double top, int larghezza, int altezza) = 0;
    virtual void ColoreTestoCmdMappa(int k, const QColor& colore) = 0;
};

// The sequence's restart button on the console row.
class VistaCatenaSequenza {
public:
    virtual ~VistaCatenaSequenza() = default;

    virtual void VisibileCmdtmrsequenza(bool visibile) = 0;
};

// The window as the map chain sees it. The slices stay their owners'.
struct VistaCatena {
    VistaCatenaMappe& mappe;
    VistaCatenaSequenza& sequenza;
};
