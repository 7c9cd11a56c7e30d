#include "zub/maps/valori_posizionamento.h"

#include <cmath>

#include "common/testo.h"

int NumeroCampo(const QString& testo) { return Intero16(LeggiNumero(testo)).value_or(0); }

int ConteggioCampo(const QString& testo, int massimo) {
    const double v = std::floor(LeggiNumero(testo));
    if (!(v > 0)) return 0;
    return v >= massimo ? massimo : static_cast<int>(v);
}
