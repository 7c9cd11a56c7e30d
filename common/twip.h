#pragma once
#include <QRect>

constexpr int kTwipPerPixel = 15;

// Places and sizes are kept in twips and drawn in pixels (15 twips a pixel).
int PixelDaTwip(int twip);
QRect PixelDaTwip(const QRect& twip);
int TwipDaPixel(int pixel);
