#pragma once
#include <QColor>

// The colour names of the map marks and of our icon set.
namespace colori_segni {
inline const QColor kRosso(255, 0, 0);
inline const QColor kRossoScuro(192, 0, 0);
inline const QColor kBlu(0, 0, 255);
inline const QColor kVerde(0, 255, 0);
inline const QColor kMagenta(255, 0, 255);
inline const QColor kGiallo(255, 255, 0);
inline const QColor kArgento(192, 192, 192);
inline const QColor kGrigioChiaro(224, 224, 224);
inline const QColor kBianco(255, 255, 255);
inline const QColor kNero(0, 0, 0);
inline const QColor kCiano(0, 255, 255);
inline const QColor kAmbra(243, 192, 16);
inline const QColor kBluMedio(56, 123, 248);
}  // namespace colori_segni
