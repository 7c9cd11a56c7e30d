#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

// Our own map icon set: one shape per kind of element, a visible difference
// between the types of a kind, the state's colour, the drawing turned by the
// icon's angle. The files are generated at build time, never shipped as images.
enum class GenereIcona { Zona, Uscita, Telecamera, PuntoAccesso, Predefinita };

struct FamigliaIcone {
    GenereIcona genere;
    const char* prefisso;  // file name prefix in Icon/
    int tipi;              // types 1..tipi
    int stati;             // states 0..stati-1
};

// Every kind, as the map names its files.
const std::vector<FamigliaIcone>& FamiglieIcone();
// The angles an icon is drawn at: 0, 45 .. 315.
const std::vector<int>& AngoliIcone();
// The colour of a state of a kind; silver for an unknown state.
QColor ColoreStatoIcona(GenereIcona genere, int stato);
// Icon file name without folder, e.g. "sens3-2-90.ico", or "default-2-0.ico".
QString NomeFileIcona(const FamigliaIcone& famiglia, int tipo, int stato, int angolo);
// One icon, 32 x 32 pixels with transparency.
QImage DisegnaIcona(GenereIcona genere, int tipo, int stato, int angolo);
// Writes the whole set into the folder; false with a reason on the first failure.
bool ScriviIcone(const QString& cartella, QString* errore);
