#include "common/twip.h"

#include <cmath>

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
