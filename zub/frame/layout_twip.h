#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

constexpr int kTwipPerPixel = 15;

// Places and sizes are kept in twips and drawn in pixels (15 twips a pixel).
int PixelDaTwip(int twip);
QRect PixelDaTwip(const QRect& twip);
int TwipDaPixel(int pixel);

// Window position, in twips, that centres a window horizontally and puts it
// 200 twips above the vertical centre.
QPoint PosizioneCentrataTwips(QSize schermoTwips, QSize finestraTwips);
