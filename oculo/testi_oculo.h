#pragma once
#include <QString>

// The fixed text of an open's status; empty for 1 and for statuses without one.
QString TestoEsito(int esito);

// Shown before the system's text when a clip or a snapshot cannot be written.
inline constexpr const char* kErroreScrittura = "File write error: ";
