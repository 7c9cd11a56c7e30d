#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// Removes leading and trailing blanks (code 32) only; Tabs and CR stay.
QString TrimBlanks(QStringView text);

// Reads the number a text begins with, the way the system reads numbers:
// blanks and Tabs are ignored anywhere, an optional sign and a decimal point
// are taken, and reading stops at the first character that cannot continue the
// number. A text without leading digits reads as 0.
double LeggiNumero(QStringView text);

// Rounds to the nearest whole number, a half to the even neighbour.
double ArrotondaPari(double v);

// The rounded value as a 16-bit integer, or nothing when it does not fit:
// an out-of-range value never wraps.
std::optional<int> Intero16(double v);
