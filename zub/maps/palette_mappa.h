#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

class QMimeData;

// What a drag from the points editor's palette carries: the palette's name
// ("ImageZona", "ImageOC", "ImageCAM", "ImagePA") and the index of the
// dragged image, which is the icon type.
inline constexpr char kTipoPaletteMappa[] = "application/x-zub-palette";

enum class PaletteMappa { Zona, OC, CAM, PA };

// A palette: its name as a drag carries it, its icon files' prefix below Icon/,
// and how many images (icon types) it has.
struct VocePalette {
    const char* nome;
    const char* prefisso;
    PaletteMappa palette;
    int immagini;
};
const VocePalette& Voce(PaletteMappa palette);

struct SorgentePalette {
    PaletteMappa palette = PaletteMappa::Zona;
    int indice = 0;
};

// The drag data of a palette image: "<name> <index>" under kTipoPaletteMappa.
QMimeData* DatiPalette(const QString& nome, int indice);
// The palette image a drop carries; nothing for data that is not ours, an
// unknown palette or an index outside it.
std::optional<SorgentePalette> LeggiPalette(const QMimeData* dati);
