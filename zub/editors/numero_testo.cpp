#include "zub/editors/numero_testo.h"

#include <QString>
#include <cmath>

#include "common/testo.h"

std::optional<std::int64_t> NumeroNelRange(QStringView testo, std::int64_t minimo, std::int64_t massimo) {
    const QString t = TrimBlanks(testo);
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    const qsizetype inizioCifre = i;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) ++i;
    bool cifre = i > inizioCifre;
    if (i < t.size() && t[i] == u'.') {
        ++i;
        const qsizetype inizioDecimali = i;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) ++i;
        cifre = cifre || i > inizioDecimali;
    }
    if (!cifre || i != t.size()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    const double r = ArrotondaPari(v);
    if (r < static_cast<double>(minimo) || r > static_cast<double>(massimo)) return std::nullopt;
    return static_cast<std::int64_t>(r);
}

void CaricaCasella(bool& casella, int valore) {
    if (valore == 0) casella = false;
    if (valore == 1) casella = true;
}
