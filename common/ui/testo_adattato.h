#pragma once
#include <QFont>
#include <QSize>
#include <QString>

// A text laid out on as many lines as fit an area, broken at word boundaries;
// the last line that fits ends in "…" when the rest does not fit.
struct TestoAdattato {
    QString testo;          // the lines, joined by '\n'
    bool tagliato = false;  // something was left out
};
TestoAdattato AdattaTesto(const QString& testo, const QFont& carattere, QSize area);
