#include "zub/console/geometria_strumento.h"

#include "zub/frame/run_state.h"

QRect PostoApertura(const GeometriaStrumento& g, QSize progetto, int destraColonna, int sopraConsole) {
    if (g.Altezza != 0 || g.Larghezza != 0) return QRect(g.Sinistra, g.Sopra, g.Larghezza, g.Altezza);
    return QRect(destraColonna, sopraConsole - progetto.height() + 200, progetto.width(), progetto.height());
}

QString TitoloStrumento(int messaggio) {
    if (Zub().ModoManager)
        return QStringLiteral("C") + Zub().NumCliente + QStringLiteral(" - ") + Msg(messaggio);
    return Msg(messaggio);
}
