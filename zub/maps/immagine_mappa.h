#pragma once
#include <QImage>
#include <QString>

// The one loader of map pictures, for the main window's maps and for the map
// manager: BMP, JPEG and the other formats Qt reads, and WMF through Debian's
// wmf2gd, which turns the metafile into a PNG first.

// The widest side a map picture may take: 32767 twips (the 16-bit width and
// height of a map entry) in whole pixels.
inline constexpr int kLatoMassimoImmagineMappa = 32767 / 15;

struct ImmagineMappa {
    QImage immagine;  // null when the picture could not be read
    QString errore;   // why, for the trace
    bool ok() const { return !immagine.isNull(); }
};

// A missing file, one that is no picture, an empty picture (0 x 0) and a WMF
// that the converter refuses or cannot convert (also a converter not found
// on the PATH) give a null picture. A picture wider or higher than
// kLatoMassimoImmagineMappa is scaled down to fit, keeping its proportions.
ImmagineMappa LeggiImmagineMappa(const QString& percorso);

// A metafile by its name or by the mark of a placeable metafile.
bool EMetafile(const QString& percorso);
