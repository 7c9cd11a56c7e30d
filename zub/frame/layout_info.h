#pragma once
#include <QLine>
#include <QRect>
#include <array>

// The info page (link, user, sector, relay and siren labels), in twips
// relative to the page.
struct LayoutInfo {
    QRect lblConnessione, lblUtente;
    std::array<QRect, 5> lblsettore, lblStrSettore;
    std::array<QRect, 6> lblrele;    // 0 header, 1..5 cells
    std::array<QRect, 5> lblsirene;  // 0 header, 1..4 cells
    std::array<QLine, 5> Line1;      // 0, 2, 3 and 4 are used
};

inline constexpr int kAltezzaEtichettaInfo = 255;
inline constexpr int kLatoCellaInfo = 285;

LayoutInfo CalcolaLayoutInfo(int larghezzaPagina);
