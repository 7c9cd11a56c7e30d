#pragma once
#include <QString>

struct EsitoRange {
    QString testo;  // what the field shows afterwards
    bool inRange;   // the value was already within the bounds
};

// The clamp of numeric entry fields, without the field: the number the text
// begins with, rounded (a half to even), written back in plain decimal, or the
// nearer bound when it lies outside (also beyond 16 bits).
EsitoRange ControllaRangeTesto(const QString& testo, int minimo, int massimo);
