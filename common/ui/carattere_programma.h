#pragma once
#include <QFont>

// The one font of the programs, from the Debian package fonts-dejavu-extra, at
// a size in pixels: text measures the same on every machine and display. The
// condensed face gives the captions the room of the narrow system font the
// windows' sizes were drawn for.
inline constexpr const char* kFamigliaProgramma = "DejaVu Sans Condensed";
QFont CarattereProgramma();

// Makes it the application's font (after the QApplication exists); loads the
// package's file when the font configuration does not know the family.
void ImpostaCarattereProgramma();
