#include "layout_twip.h"

#include <cmath>

#include "common/testo.h"

int PixelDaTwip(int twip) { return static_cast<int>(std::lround(twip / double(kTwipPerPixel))); }

// Edges are rounded, not sizes, so neighbouring controls keep their gaps.
QRect PixelDaTwip(const QRect& twip) {
    const int l = PixelDaTwip(twip.x());
    const int t = PixelDaTwip(twip.y());
    const int r = PixelDaTwip(twip.x() + twip.width());
    const int b = PixelDaTwip(twip.y() + twip.height());
    return QRect(l, t, r - l, b - t);
}

int TwipDaPixel(int pixel) { return pixel * kTwipPerPixel; }

QPoint PosizioneCentrataTwips(QSize schermoTwips, QSize finestraTwips) {
    const double dx = ArrotondaPari(schermoTwips.width() - finestraTwips.width());
    const double dy = ArrotondaPari(schermoTwips.height() - finestraTwips.height());
    return QPoint(static_cast<int>(dx / 2), static_cast<int>(dy / 2 - 200));
}
