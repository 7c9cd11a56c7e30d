#pragma once
#include <QString>

// One step of the waiting line: a ">" more, or message 123 alone once the line
// has grown past 55 characters, so it starts again from the left.
QString RigaAttesa(const QString& testo);
