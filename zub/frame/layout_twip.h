#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

#include "common/twip.h"

// Window position, in twips, that centres a window horizontally and puts it
// 200 twips above the vertical centre.
QPoint PosizioneCentrataTwips(QSize schermoTwips, QSize finestraTwips);
