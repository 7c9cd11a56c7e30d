#pragma once
#include <array>

// The operator commands of the console row at their fixed places (twips from
// the row's left edge).
struct PostoConsole {
    const char* nome;
    int left;
    int larghezza;
    bool campo;  // a number field, else a button
};

inline constexpr int kTopPulsanteConsole = 55;
inline constexpr int kAltezzaPulsanteConsole = 450;
inline constexpr int kTopCampoConsole = 107;
inline constexpr int kAltezzaCampoConsole = 345;
inline constexpr int kTopCampoAccount = 130;
inline constexpr int kAltezzaCampoAccount = 300;
inline constexpr int kLarghezzaBlocco = 555;
inline constexpr int kLarghezzaSblocco = 555;
inline constexpr int kLarghezzaTxtAccount = 996;

inline constexpr std::array<PostoConsole, 15> kPostiConsole{{
    {"Cmdtmrsequenza", 120, 555, false},
    {"Cmdrefresh", 780, 555, false},
    {"ResetAllarmi", 1440, 555, false},
    {"cmdMEM", 2100, 630, false},
    {"NumMem", 2760, 495, true},
    {"EscRecZona", 3360, 1215, false},
    {"NumZona", 4620, 495, true},
    {"AttDisOC", 5160, 1215, false},
    {"NumOC", 6420, 495, true},
    {"AccON", 7080, 555, false},
    {"AccHO", 7680, 555, false},
    {"AccAR", 8280, 555, false},
    {"AccPE", 8880, 555, false},
    {"AccOFF", 9480, 615, false},
    {"NumSett", 10140, 435, true},
}};
