#include "testo.h"

#include <cfenv>
#include <cmath>

QString TrimBlanks(QStringView text) {
    qsizetype a = 0;
    qsizetype b = text.size();
    while (a < b && text[a] == u' ') ++a;
    while (b > a && text[b - 1] == u' ') --b;
    return text.mid(a, b - a).toString();
}

double LeggiNumero(QStringView text) {
    bool negativo = false;
    bool segnoVisto = false;
    bool puntoVisto = false;
    bool cifraVista = false;
    double valore = 0.0;
    double scala = 1.0;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t') continue;
        if (!segnoVisto && !cifraVista && !puntoVisto && (c == u'+' || c == u'-')) {
            segnoVisto = true;
            negativo = (c == u'-');
            continue;
        }
        if (c == u'.' && !puntoVisto) {
            puntoVisto = true;
            continue;
        }
        if (c >= u'0' && c <= u'9') {
            cifraVista = true;
            const int d = c.unicode() - u'0';
            if (puntoVisto) {
                scala /= 10.0;
                valore += d * scala;
            } else {
                valore = valore * 10.0 + d;
            }
            continue;
        }
        break;
    }
    return negativo ? -valore : valore;
}

double ArrotondaPari(double v) {
    if (!std::isfinite(v)) return v;
    const int vecchio = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(vecchio);
    return r;
}

std::optional<int> Intero16(double v) {
    const double r = ArrotondaPari(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int>(r);
}
