#pragma once
#include <QString>
#include <optional>

// The hand-set window size stored as "Ris_Resize <height> <width>" (twips).
inline constexpr const char* kRisResize = "Ris_Resize";

struct DimensioniRis {
    int altezza = 0;
    int larghezza = 0;
};

// The keyword anywhere in the text, in any letter case.
bool ContieneRisResize(const QString& testo);
// The two numbers after the keyword; nothing when they are missing, not
// numeric, or not a usable window size.
std::optional<DimensioniRis> LeggiRisResize(const QString& testo);
QString TestoRisResize(int altezza, int larghezza);
