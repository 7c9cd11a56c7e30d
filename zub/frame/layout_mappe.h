#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

inline constexpr int kPulsantiMappa = 64;
inline constexpr int kEtichetteMappa = 16;

// The map-button panel for n maps: button k stands for map k+1, label k sits
// beside button k. Up to 16 maps form one column with their descriptions
// beside them; more maps form a grid of four columns with the descriptions as
// tooltips (the column has labels for 16 maps only). Places in twips.
struct PannelloMappe {
    struct Pulsante {
        bool visibile = false;
        QString testo;                   // the map number
        std::optional<QPoint> posto;     // unchanged when empty
        std::optional<QString> tooltip;  // unchanged when empty
    };
    struct Etichetta {
        bool visibile = false;
        QString testo;
        std::optional<QPoint> posto;
    };
    std::array<Pulsante, kPulsantiMappa> pulsanti;
    std::array<Etichetta, kEtichetteMappa> etichette;
};

// descrizioni[i-1] is the description of map i (missing ones are empty).
PannelloMappe CalcolaPannelloMappe(int numMappe, const QStringList& descrizioni);
