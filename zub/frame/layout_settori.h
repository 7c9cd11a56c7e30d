#pragma once
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

#include "zub/frame/sito_cliente.h"

inline constexpr int kPannelliSettore = 64;
inline constexpr int kEtichetteSettore = 16;

// The sectors tab of a protocol X site: panel k stands for sector k+1. Up to
// 16 configured sectors form one column, in the list's order, with their names
// beside them; more form a grid of four columns with the names as tooltips.
// Places in twips.
struct PannelloSettori {
    struct Pannello {
        bool visibile = false;
        QPoint posto;
        std::optional<QString> tooltip;  // unchanged when empty
    };
    struct Etichetta {
        bool visibile = false;
        QString testo;
        QPoint posto;
    };
    std::array<Pannello, kPannelliSettore> pannelli;
    std::array<Etichetta, kEtichetteSettore> etichette;
};
PannelloSettori CalcolaPannelloSettori(const StatoCliente& stato, const Dati_Cliente& cliente);

// The classic family's sector rows on the info page: which are shown, and
// what they are given (a state caption " -- " only for a configured row).
struct RigheSettoriClassici {
    struct Riga {
        bool visibile = false;
        std::optional<QString> stato;  // unchanged when empty
        QString nome;
        bool nomeImpostato = false;
    };
    std::array<Riga, 5> righe;
};
RigheSettoriClassici CalcolaRigheSettoriClassici(const Dati_Cliente& cliente);
