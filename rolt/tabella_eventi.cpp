#include "tabella_eventi.h"

#include <array>

bool Condizione::Vale(uint8_t valore) const {
    switch (tipo) {
        case TipoCondizione::Qualsiasi:
            return true;
        case TipoCondizione::Uguale:
            return valore == da;
        case TipoCondizione::Diverso:
            return valore != da;
        case TipoCondizione::Intervallo:
            return valore >= da && valore <= a;
    }
    return false;
}

bool RigaEvento::Corrisponde(const RecEvento& rec) const {
    if (rec.CodEvento != codEvento) return false;
    const bool entrambi255 = rec.ZpuH == 255 && rec.ZpuL == 255;
    if (coppia == Coppia255::Entrambi && !entrambi255) return false;
    if (coppia == Coppia255::NonEntrambi && entrambi255) return false;
    return evCod2.Vale(rec.EvCod2) && zpuH.Vale(rec.ZpuH) && zpuL.Vale(rec.ZpuL) && aux.Vale(rec.Aux);
}

int RigaEvento::Messaggio(const RecEvento& rec) const {
    if (evCod2.tipo != TipoCondizione::Intervallo) return messaggio;
    return messaggio + passo * (rec.EvCod2 - evCod2.da);
}

namespace {

constexpr Condizione X{TipoCondizione::Qualsiasi, 0, 0};
constexpr Condizione E(uint8_t v) { return {TipoCondizione::Uguale, v, v}; }
constexpr Condizione N(uint8_t v) { return {TipoCondizione::Diverso, v, v}; }
constexpr Condizione R(uint8_t da, uint8_t a) { return {TipoCondizione::Intervallo, da, a}; }

constexpr Coppia255 L = Coppia255::Libera;
constexpr Coppia255 B255 = Coppia255::Entrambi;
constexpr Coppia255 NB255 = Coppia255::NonEntrambi;

constexpr Segnaposto NS = Segnaposto::Nessuno;
constexpr Segnaposto ZL = Segnaposto::ZpuL;
constexpr Segnaposto EV = Segnaposto::EvCod2;
constexpr Segnaposto AX = Segnaposto::Aux;
constexpr Segnaposto AX0 = Segnaposto::AuxSenzaPiuUno;
constexpr Segnaposto ZP = Segnaposto::Zpu;
constexpr Segnaposto ZE = Segnaposto::ZpuEmg;

// Within a range of EvCod2 the message grows by the step for each value.
// clang-format off
constexpr RigaEvento kTabella[] = {
//   cod  EvCod2        ZpuH         ZpuL   Aux      pair   msg  step  placeholders
    // 1: the source of the event in ZpuH
    { 1,  X,            E(0),        X,     X,       L,       1,  0,   NS, NS},
    { 1,  X,            E(1),        X,     X,       L,       2,  0,   ZL, NS},
    { 1,  X,            E(2),        X,     X,       L,       3,  0,   ZL, NS},
    { 1,  X,            E(5),        X,     X,       L,       4,  0,   ZL, NS},
    { 1,  X,            E(7),        X,     X,       L,       5,  0,   ZL, NS},
    // 2
    { 2,  E(0),         X,           X,     X,       L,       6,  0,   NS, NS},
    { 2,  E(1),         X,           X,     X,       L,       7,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(1),    L,       8,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(2),    L,       9,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(16),   L,      10,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(17),   L,      11,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(18),   L,      12,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(19),   L,      13,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(20),   L,      14,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(21),   L,      15,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(22),   L,      16,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(35),   L,      17,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(32),   L,      18,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(37),   L,      19,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(38),   L,      20,  0,   NS, NS},
    { 2,  E(128),       X,           X,     E(49),   L,     192,  0,   NS, NS},
    // 3: both placeholders carry the element number masked to nine bits
    { 3,  X,            R(0, 1),     X,     X,       L,      21,  0,   ZP, EV},
    { 3,  X,            R(128, 129), X,     X,       L,      23,  0,   ZE, EV},
    // 4
    { 4,  X,            X,           X,     N(0),    L,      25,  0,   EV, NS},
    { 4,  X,            E(1),        X,     E(0),    L,      26,  0,   ZL, EV},
    { 4,  X,            E(5),        X,     E(0),    L,      27,  0,   ZL, EV},
    { 4,  X,            E(3),        E(0),  E(0),    L,      28,  0,   EV, NS},
    { 4,  X,            E(3),        E(1),  E(0),    L,      29,  0,   EV, NS},
    { 4,  X,            E(3),        E(2),  E(0),    L,      30,  0,   EV, NS},
    { 4,  X,            E(0),        E(0),  E(0),    L,      31,  0,   EV, NS},
    { 4,  X,            E(0),        E(1),  E(0),    L,      32,  0,   EV, NS},
    { 4,  X,            E(0),        E(3),  E(0),    L,      33,  0,   EV, NS},
    { 4,  X,            E(2),        X,     E(0),    L,      34,  0,   ZL, EV},
    { 4,  X,            E(7),        X,     E(0),    L,     190,  0,   EV, NS},
    // 5
    { 5,  X,            X,           X,     E(0),    B255,   35,  0,   NS, NS},
    { 5,  X,            X,           X,     E(1),    B255,   37,  0,   NS, NS},
    { 5,  X,            X,           X,     E(0),    NB255,  36,  0,   ZP, EV},
    { 5,  X,            X,           X,     E(1),    NB255,  38,  0,   ZP, EV},
    // 6
    { 6,  X,            X,           X,     E(12),   B255,   50,  0,   NS, NS},
    { 6,  X,            X,           X,     E(13),   B255,   52,  0,   NS, NS},
    { 6,  X,            X,           X,     E(14),   B255,   54,  0,   NS, NS},
    { 6,  X,            X,           X,     E(15),   B255,   56,  0,   NS, NS},
    { 6,  X,            X,           X,     E(1),    NB255,  39,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(5),    NB255,  43,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(6),    NB255,  44,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(7),    NB255,  45,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(8),    NB255,  46,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(9),    NB255,  47,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(10),   NB255,  48,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(11),   NB255,  49,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(12),   NB255,  51,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(13),   NB255,  53,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(14),   NB255,  55,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(15),   NB255,  57,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(16),   NB255,  58,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(17),   NB255,  59,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(18),   NB255,  60,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(19),   NB255,  61,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(30),   NB255, 223,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(31),   NB255, 224,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(68),   NB255,  62,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(69),   NB255,  64,  0,   ZP, EV},
    { 6,  X,            X,           X,     E(70),   NB255,  63,  0,   ZP, EV},
    // 12
    {12,  E(1),         E(2),        X,     X,       L,      67,  0,   ZL, NS},
    {12,  E(129),       E(2),        X,     X,       L,      68,  0,   ZL, NS},
    {12,  E(2),         X,           X,     E(255),  L,      69,  0,   NS, NS},
    {12,  E(2),         X,           X,     N(255),  L,      70,  0,   AX, NS},
    {12,  E(4),         E(1),        X,     X,       L,      71,  0,   ZL, NS},
    {12,  E(5),         E(1),        X,     X,       L,      72,  0,   ZL, NS},
    {12,  E(6),         E(1),        X,     X,       L,      73,  0,   ZL, NS},
    {12,  E(4),         E(2),        X,     X,       L,      74,  0,   NS, NS},
    {12,  E(5),         E(2),        X,     X,       L,      75,  0,   NS, NS},
    {12,  E(6),         E(2),        X,     X,       L,      76,  0,   NS, NS},
    {12,  E(8),         E(1),        X,     X,       L,      77,  0,   ZL, NS},
    {12,  E(8),         E(3),        X,     X,       L,      78,  0,   NS, NS},
    {12,  E(8),         E(5),        X,     X,       L,     218,  0,   ZL, NS},
    {12,  E(10),        E(1),        X,     X,       L,      79,  0,   ZL, NS},
    {12,  E(11),        E(5),        X,     X,       L,      80,  0,   ZL, NS},
    {12,  E(12),        X,           X,     E(255),  L,      81,  0,   NS, NS},
    {12,  E(12),        X,           X,     N(255),  L,      82,  0,   AX, NS},
    {12,  E(13),        X,           X,     E(255),  L,     193,  0,   NS, NS},
    {12,  E(13),        X,           X,     N(255),  L,     194,  0,   AX, NS},
    {12,  E(16),        X,           X,     E(255),  L,      83,  0,   NS, NS},
    {12,  E(16),        X,           X,     N(255),  L,      84,  0,   AX, NS},
    {12,  R(65, 73),    X,           X,     X,       L,      85,  1,   NS, NS},
    {12,  E(74),        X,           X,     E(255),  L,      94,  0,   NS, NS},
    {12,  E(74),        X,           X,     N(255),  L,      94,  0,   AX0, NS},
    {12,  R(97, 100),   X,           X,     X,       L,      95,  1,   NS, NS},
    // 16
    {16,  R(0, 3),      X,           X,     X,       L,      99,  2,   AX, NS},
    {16,  R(16, 19),    X,           X,     X,       L,     100,  2,   AX, NS},
    // 20
    {20,  R(0, 3),      E(1),        X,     E(255),  L,     107,  2,   ZL, NS},
    {20,  R(0, 3),      E(1),        X,     N(255),  L,     108,  2,   AX, ZL},
    {20,  R(64, 67),    X,           X,     X,       L,     115,  2,   AX, NS},
    {20,  R(80, 83),    X,           X,     X,       L,     116,  2,   AX, NS},
    {20,  R(128, 131),  X,           X,     E(255),  L,     123,  4,   ZP, NS},
    {20,  R(128, 131),  X,           X,     N(255),  L,     124,  4,   AX, ZP},
    {20,  R(144, 147),  X,           X,     E(255),  L,     125,  4,   ZP, NS},
    {20,  R(144, 147),  X,           X,     N(255),  L,     126,  4,   AX, ZP},
    // 21
    {21,  E(193),       X,           X,     X,       L,     139,  0,   ZP, NS},
    {21,  E(192),       X,           X,     X,       L,     140,  0,   ZP, NS},
    // 24
    {24,  E(1),         X,           X,     E(0),    L,     141,  0,   ZP, NS},
    {24,  E(1),         X,           X,     N(0),    L,     142,  0,   AX, ZP},
    {24,  E(129),       X,           X,     X,       L,     143,  0,   ZP, NS},
    {24,  E(2),         X,           X,     E(0),    L,     144,  0,   ZP, NS},
    {24,  E(2),         X,           X,     N(0),    L,     145,  0,   AX, ZP},
    {24,  E(130),       X,           X,     X,       L,     146,  0,   ZP, NS},
    {24,  E(4),         X,           X,     X,       L,     147,  0,   ZP, NS},
    {24,  E(132),       X,           X,     X,       L,     148,  0,   ZP, NS},
    {24,  E(8),         X,           X,     X,       L,     149,  0,   ZP, NS},
    {24,  E(136),       X,           X,     X,       L,     150,  0,   ZP, NS},
    {24,  E(3),         X,           X,     X,       L,     195,  0,   ZP, NS},
    {24,  E(131),       X,           X,     X,       L,     196,  0,   ZP, NS},
    {24,  E(5),         X,           X,     X,       L,     197,  0,   ZP, NS},
    {24,  E(133),       X,           X,     X,       L,     198,  0,   ZP, NS},
    {24,  E(6),         X,           X,     X,       L,     199,  0,   ZP, NS},
    {24,  E(134),       X,           X,     X,       L,     200,  0,   ZP, NS},
    {24,  E(7),         X,           X,     X,       L,     201,  0,   ZP, NS},
    {24,  E(135),       X,           X,     X,       L,     202,  0,   ZP, NS},
    {24,  E(9),         X,           X,     X,       L,     203,  0,   ZP, NS},
    {24,  E(137),       X,           X,     X,       L,     204,  0,   ZP, NS},
    {24,  E(10),        X,           X,     X,       L,     205,  0,   ZP, NS},
    // 25
    {25,  E(1),         E(0),        X,     X,       L,     151,  0,   NS, NS},
    {25,  E(129),       E(0),        X,     X,       L,     152,  0,   NS, NS},
    {25,  E(1),         E(1),        X,     X,       L,     153,  0,   ZL, NS},
    {25,  E(129),       E(1),        X,     X,       L,     154,  0,   ZL, NS},
    {25,  E(2),         E(1),        X,     X,       L,     155,  0,   ZL, NS},
    {25,  E(130),       E(1),        X,     X,       L,     156,  0,   ZL, NS},
    {25,  E(1),         E(2),        X,     X,       L,     157,  0,   ZL, NS},
    {25,  E(129),       E(2),        X,     X,       L,     158,  0,   ZL, NS},
    {25,  E(2),         E(2),        X,     X,       L,     159,  0,   ZL, NS},
    {25,  E(130),       E(2),        X,     X,       L,     160,  0,   ZL, NS},
    {25,  E(2),         E(5),        X,     X,       L,     161,  0,   ZL, NS},
    {25,  E(130),       E(5),        X,     X,       L,     162,  0,   ZL, NS},
    {25,  E(1),         E(7),        E(2),  X,       L,     225,  0,   NS, NS},
    {25,  E(129),       E(7),        E(2),  X,       L,     226,  0,   NS, NS},
    {25,  E(2),         E(7),        X,     E(2),    L,     227,  0,   NS, NS},
    {25,  E(130),       E(7),        X,     E(2),    L,     228,  0,   NS, NS},
    {25,  E(2),         E(7),        X,     E(0),    L,     229,  0,   NS, NS},
    {25,  E(130),       E(7),        X,     E(0),    L,     230,  0,   NS, NS},
    {25,  E(1),         E(8),        X,     X,       L,     231,  0,   ZL, NS},
    {25,  E(129),       E(8),        X,     X,       L,     232,  0,   ZL, NS},
    {25,  E(2),         E(8),        X,     X,       L,     233,  0,   ZL, NS},
    {25,  E(130),       E(8),        X,     X,       L,     234,  0,   ZL, NS},
    // 28
    {28,  E(1),         E(2),        X,     X,       L,     163,  0,   ZL, NS},
    {28,  E(129),       E(2),        X,     X,       L,     164,  0,   ZL, NS},
    {28,  E(2),         E(0),        X,     X,       L,     206,  0,   NS, NS},
    {28,  E(2),         E(2),        X,     X,       L,     207,  0,   ZL, NS},
    {28,  E(130),       E(0),        X,     X,       L,     208,  0,   NS, NS},
    {28,  E(130),       E(2),        X,     X,       L,     209,  0,   ZL, NS},
    {28,  E(3),         E(0),        X,     X,       L,     210,  0,   NS, NS},
    {28,  E(3),         E(2),        X,     X,       L,     211,  0,   ZL, NS},
    {28,  E(131),       E(0),        X,     X,       L,     212,  0,   NS, NS},
    {28,  E(131),       E(2),        X,     X,       L,     213,  0,   ZL, NS},
    {28,  E(4),         E(0),        X,     X,       L,     165,  0,   NS, NS},
    {28,  E(132),       E(0),        X,     X,       L,     166,  0,   NS, NS},
    {28,  E(4),         E(2),        X,     X,       L,     167,  0,   ZL, NS},
    {28,  E(132),       E(2),        X,     X,       L,     168,  0,   ZL, NS},
    {28,  E(5),         E(0),        X,     X,       L,     169,  0,   NS, NS},
    {28,  E(133),       E(0),        X,     X,       L,     170,  0,   NS, NS},
    {28,  E(5),         E(2),        X,     X,       L,     171,  0,   ZL, NS},
    {28,  E(133),       E(2),        X,     X,       L,     172,  0,   ZL, NS},
    {28,  E(6),         E(0),        X,     X,       L,     173,  0,   NS, NS},
    {28,  E(134),       E(0),        X,     X,       L,     174,  0,   NS, NS},
    {28,  E(6),         E(2),        X,     X,       L,     175,  0,   ZL, NS},
    {28,  E(134),       E(2),        X,     X,       L,     176,  0,   ZL, NS},
    {28,  E(7),         E(0),        X,     X,       L,     214,  0,   NS, NS},
    {28,  E(7),         E(2),        X,     X,       L,     215,  0,   ZL, NS},
    {28,  E(135),       E(0),        X,     X,       L,     216,  0,   NS, NS},
    {28,  E(135),       E(2),        X,     X,       L,     217,  0,   ZL, NS},
    {28,  E(8),         X,           X,     X,       L,     177,  0,   NS, NS},
    {28,  E(136),       X,           X,     X,       L,     178,  0,   NS, NS},
    {28,  E(9),         X,           X,     X,       L,     179,  0,   NS, NS},
    {28,  E(137),       X,           X,     X,       L,     180,  0,   NS, NS},
    {28,  E(10),        X,           X,     X,       L,     181,  0,   NS, NS},
    {28,  E(138),       X,           X,     X,       L,     182,  0,   NS, NS},
    {28,  R(16, 27),    X,           X,     X,       L,     235,  2,   ZL, NS},
    {28,  R(144, 155),  X,           X,     X,       L,     236,  2,   ZL, NS},
    // 29
    {29,  E(1),         X,           X,     X,       L,     183,  0,   ZP, NS},
    {29,  E(129),       X,           X,     X,       L,     184,  0,   ZP, NS},
    {29,  E(2),         X,           X,     X,       L,     185,  0,   ZP, NS},
    {29,  E(130),       X,           X,     X,       L,     186,  0,   ZP, NS},
    {29,  E(3),         X,           X,     X,       L,     187,  0,   ZP, NS},
    {29,  E(131),       X,           X,     X,       L,     188,  0,   ZP, NS},
    {29,  E(4),         X,           X,     X,       L,     219,  0,   ZP, NS},
    {29,  E(132),       X,           X,     X,       L,     220,  0,   ZP, NS},
    {29,  E(5),         X,           X,     X,       L,     221,  0,   ZP, NS},
    {29,  E(133),       X,           X,     X,       L,     222,  0,   ZP, NS},
    // 30
    {30,  X,            X,           X,     X,       L,     189,  0,   AX, NS},
};
// clang-format on

// Rows of each event code, found once: [first, end) into kTabella.
struct Gruppo {
    uint16_t inizio = 0;
    uint16_t fine = 0;
};

const std::array<Gruppo, 256>& Gruppi() {
    static const std::array<Gruppo, 256> gruppi = [] {
        std::array<Gruppo, 256> g{};
        const auto n = static_cast<uint16_t>(std::size(kTabella));
        for (uint16_t i = 0; i < n; ++i) {
            Gruppo& gr = g[kTabella[i].codEvento];
            if (gr.inizio == gr.fine) gr.inizio = i;
            gr.fine = static_cast<uint16_t>(i + 1);
        }
        return g;
    }();
    return gruppi;
}

}  // namespace

std::span<const RigaEvento> TabellaEventi() { return kTabella; }

bool CodiceInTabella(uint8_t codEvento) {
    const Gruppo& g = Gruppi()[codEvento];
    return g.fine > g.inizio;
}

const RigaEvento* TrovaRigaEvento(const RecEvento& rec) {
    const Gruppo& g = Gruppi()[rec.CodEvento];
    for (uint16_t i = g.inizio; i < g.fine; ++i)
        if (kTabella[i].Corrisponde(rec)) return &kTabella[i];
    return nullptr;
}
