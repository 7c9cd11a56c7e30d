#include "layout_info.h"

namespace {
constexpr int kPasso = 285;
constexpr int kMezzoPasso = 142;
constexpr int kPassoCelle = 300;
}  // namespace

LayoutInfo CalcolaLayoutInfo(int larghezzaPagina) {
    LayoutInfo l;
    const int larghezza = larghezzaPagina - 100;
    const int left = (larghezzaPagina - larghezza) / 2;
    auto etichetta = [&](int top) { return QRect(left, top, larghezza, kAltezzaEtichettaInfo); };
    auto cella = [](int sinistra, int t) {
        return QRect(sinistra, t, kLatoCellaInfo, kAltezzaEtichettaInfo);
    };

    l.lblConnessione = etichetta(120);
    l.lblUtente = etichetta(480);
    int top = l.lblUtente.y();
    for (int i = 0; i < 5; ++i) {
        top += kPasso;
        l.lblsettore[i] = etichetta(top);
        top += kPasso;
        l.lblStrSettore[i] = etichetta(top);
    }
    // Lines run from the user label's left to the value of its width, as they always did.
    const int x1 = l.lblUtente.x();
    const int x2 = l.lblUtente.width();
    auto linea = [&](int y) { return QLine(x1, y, x2, y); };

    l.lblrele[0] = etichetta(top + 2 * kPasso);
    l.Line1[0] = linea(l.lblrele[0].y() + kPasso);
    const int topRele = l.Line1[0].y1() + kMezzoPasso;
    for (int k = 1; k <= 5; ++k)
        l.lblrele[k] = cella((larghezzaPagina - 1500) / 2 + kPassoCelle * (k - 1), topRele);
    l.Line1[2] = linea(topRele + kPassoCelle);

    l.lblsirene[0] = etichetta(l.Line1[2].y1() + kMezzoPasso);
    l.Line1[3] = linea(l.lblsirene[0].y() + kPasso);
    const int topSirene = l.Line1[3].y1() + kMezzoPasso;
    for (int k = 1; k <= 4; ++k)
        l.lblsirene[k] = cella((larghezzaPagina - 1200) / 2 + kPassoCelle * (k - 1), topSirene);
    l.Line1[4] = linea(topSirene + kPassoCelle);
    return l;
}
