#pragma once
#include <QStringView>
#include <cstdint>
#include <optional>

// A box's text as a store converts it: a whole number (blanks around it, a
// sign and a decimal part rounded half to even allowed), or nothing when the
// text is not a number or the number lies outside minimo..massimo, so that
// the store leaves the field as it was.
std::optional<std::int64_t> NumeroNelRange(QStringView testo, std::int64_t minimo, std::int64_t massimo);

// A check box fed by a stored value: 0 clears it, 1 checks it, any other
// value leaves it as it was.
void CaricaCasella(bool& casella, int valore);
