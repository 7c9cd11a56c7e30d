#include "zub/maps/icona_segno.h"

#include <QImage>
#include <algorithm>

#include "zub/maps/icone_mappa.h"
#include "zub/maps/superficie_mappa.h"
#include "zub/maps/tela_mappa.h"

namespace {
constexpr double kLarghezzaVuota = 675;
constexpr double kAltezzaVuota = 615;
}  // namespace

MisureIcona PosaIcona(TelaMappa& c, const QString& prefisso, int tipoIcona, int stato, int rotazione,
                      int zoom, double X, double Y) {
    const QImage* icona = c.icone.Icona(prefisso, tipoIcona + 1, stato, rotazione);
    if (!icona) return {kLarghezzaVuota, kAltezzaVuota};
    const double W = icona->width() * 15.0;
    const double H = icona->height() * 15.0;
    const int passo = std::clamp(zoom, -2, 2);
    const double larghezza = std::max(15.0, W + 100.0 * passo);
    const double altezza = std::max(15.0, H + 100.0 * passo);
    c.superficie.Dipingi(*c.strato, *icona, X - DivisioneIntera(larghezza, 2),
                         Y - DivisioneIntera(altezza, 2), larghezza, altezza);
    return {W, H};
}

int LarghezzaEtichetta(int n) {
    if (n >= 1 && n <= 9) return 400;
    if (n >= 10 && n <= 99) return 500;
    if (n >= 100 && n <= 999) return 600;
    return 0;
}

int SpostamentoEtichetta(int zoom) {
    switch (zoom) {
        case -2:
            return 250;
        case -1:
            return 150;
        case 0:
            return 50;
        case 1:
            return -150;
        case 2:
            return -250;
        default:
            return 0;
    }
}

void EtichettaSegno(TelaMappa& c, double ax, double ay, int w, int o, const QColor& barra,
                    const QString& testo) {
    c.superficie.Linea(*c.strato, ax, ay + 100 + o, ax + w, ay + 100 + o, barra);
    c.superficie.ImpostaPosizione(ax, ay + o);
    c.superficie.Stampa(*c.strato, testo);
}
