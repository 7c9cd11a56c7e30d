#pragma once
#include <cstdint>

struct TelaMappa;

// A two-ended zone as icons: both ends with the first end's zoom step, the
// number label, the alarm beam or ring, the condition bubble and the link
// line in the colour of the state. r2 is written back (the first end's
// rotation turned half round), and X2, Y2 snap to X, Y when within 100 twips,
// after the second end is painted.
void DisegnaZonaDoppia(TelaMappa& c, int n, double X, double Y, float& X2, float& Y2, int tipoIcona, int r,
                       int z, std::int16_t& r2, int stato);
