#pragma once
#include "common/controlla_range.h"

class QLineEdit;

// Applies the clamp of ControllaRangeTesto to a field; beeps when the value was out of range.
bool Controlla_Range(QLineEdit* campo, int minimo, int massimo);
