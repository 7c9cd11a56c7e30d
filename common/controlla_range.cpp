#include "controlla_range.h"

#include "testo.h"

EsitoRange ControllaRangeTesto(const QString& testo, int minimo, int massimo) {
    const double v = ArrotondaPari(LeggiNumero(testo));
    if (v > massimo) return {QString::number(massimo), false};
    if (v < minimo) return {QString::number(minimo), false};
    return {QString::number(static_cast<int>(v)), true};
}
