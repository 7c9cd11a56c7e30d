#pragma once
#include <QString>

// The programs' version, from the project version.
struct VersioneZub {
    int major = 0;
    int minor = 0;
    int revisione = 0;
};

// "V<major>.<minor><suffix>": a revision starting with 2, 4, 6 or 8 reads as
// a letter (a, b, p, w), its third digit from the right and, unless its last
// two digits are "00", "r" and those two digits; any other revision is written
// whole. 5.0.6512 gives "V5.0p5r12". The manager's caption shows it so.
QString TestoVersione(const VersioneZub& versione);

// zub's title writes a blank after the "V": "V 5.0p5r12".
QString EtichettaVersione(const VersioneZub& versione);
