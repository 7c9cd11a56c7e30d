#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The text filled on the left with "0" up to the box's maximum length.
QString Riempi_Zeri(const QString& testo, int lunghezzaMassima);

// Key filter of the code and period boxes: the digits and Backspace (8) pass,
// any other character code becomes 0 (dropped; the caller beeps).
int Solo_Numeri(int codice);

// Where Centra_Form puts a form on the screen: centred across, its top one
// third of the free height down.
QPoint PosizioneCentrata(const QRect& schermo, const QSize& form);
