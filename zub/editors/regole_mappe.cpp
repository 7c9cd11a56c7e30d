#include "regole_mappe.h"

#include <algorithm>
#include <cmath>

#include "common/testo.h"
#include "zub/frame/cartella_cliente.h"

RighePagine RighePagineMappe(int n) {
    const int righe = std::clamp(n, 0, kRigheMappe);
    // Truncation toward zero: a count of 0 gives page 0 too.
    const int ultima = (righe - 1) / kRighePerPagina;
    return {righe, std::min(ultima + 1, kPagineMappe)};
}

int NumeroNelTesto(const QString& testo) {
    const double v = LeggiNumero(testo);
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9));
}

EsitoRange LimitaNumeroMappe(const QString& testo) { return ControllaRangeTesto(testo, 1, kRigheMappe); }

QString NomeImmagine(const QString& testoBox) { return TrimBlanks(testoBox); }

bool NomeImmagineAccettato(const QString& testoBox) { return NomeFileSemplice(NomeImmagine(testoBox)); }

int LimitaLato(double twip) {
    if (!std::isfinite(twip)) return kLatoMinimoTwip;
    return static_cast<int>(std::lround(std::clamp(twip, double(kLatoMinimoTwip), double(kLatoMassimoTwip))));
}
