#include "layout_twip.h"

#include <cmath>

#include "common/testo.h"

QPoint PosizioneCentrataTwips(QSize schermoTwips, QSize finestraTwips) {
    const double dx = ArrotondaPari(schermoTwips.width() - finestraTwips.width());
    const double dy = ArrotondaPari(schermoTwips.height() - finestraTwips.height());
    return QPoint(static_cast<int>(dx / 2), static_cast<int>(dy / 2 - 200));
}
