#include "zub/maps/palette_mappa.h"

#include <QMimeData>
#include <array>

namespace {

// In the order of PaletteMappa.
constexpr std::array<VocePalette, 4> kPalette{{
    {"ImageZona", "sens", PaletteMappa::Zona, 11},
    {"ImageOC", "out", PaletteMappa::OC, 9},
    {"ImageCAM", "cam", PaletteMappa::CAM, 6},
    {"ImagePA", "pacc", PaletteMappa::PA, 4},
}};

}  // namespace

const VocePalette& Voce(PaletteMappa palette) { return kPalette[static_cast<std::size_t>(palette)]; }

QMimeData* DatiPalette(const QString& nome, int indice) {
    auto* dati = new QMimeData;
    dati->setData(QLatin1String(kTipoPaletteMappa), (nome + u' ' + QString::number(indice)).toUtf8());
    return dati;
}

std::optional<SorgentePalette> LeggiPalette(const QMimeData* dati) {
    if (!dati || !dati->hasFormat(QLatin1String(kTipoPaletteMappa))) return std::nullopt;
    const QList<QByteArray> parti = dati->data(QLatin1String(kTipoPaletteMappa)).split(' ');
    if (parti.size() != 2) return std::nullopt;
    bool numero = false;
    const int indice = parti[1].toInt(&numero);
    for (const VocePalette& p : kPalette) {
        if (parti[0] != p.nome) continue;
        if (!numero || indice < 0 || indice >= p.immagini) return std::nullopt;
        return SorgentePalette{p.palette, indice};
    }
    return std::nullopt;
}
