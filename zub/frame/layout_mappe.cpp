#include "layout_mappe.h"

#include <algorithm>

PannelloMappe CalcolaPannelloMappe(int numMappe, const QStringList& descrizioni) {
    PannelloMappe p;
    const int n = std::clamp(numMappe, 0, kPulsantiMappa);
    for (int k = 0; k < kPulsantiMappa; ++k) p.pulsanti[k].testo = QString::number(k + 1);
    auto descrizione = [&](int k) { return k < descrizioni.size() ? descrizioni[k] : QString(); };

    if (n > kEtichetteMappa) {
        for (int k = 0; k < n; ++k) {
            auto& b = p.pulsanti[k];
            b.visibile = true;
            b.posto = QPoint(60 + 420 * (k % 4), 60 + 480 * (k / 4));
            b.tooltip = descrizione(k);
        }
        return p;
    }
    for (int k = 0; k < n; ++k) {
        auto& b = p.pulsanti[k];
        b.visibile = true;
        b.posto = QPoint(60, 60 + 480 * k);
        auto& e = p.etichette[k];
        e.posto = QPoint(480, 60 + 480 * k);
        e.testo = descrizione(k);
        e.visibile = !e.testo.isEmpty();
    }
    return p;
}
