#pragma once
#include <QString>
#include <optional>

// The first line of MG_ZUB.ini, unchanged (an empty file gives ""); nothing
// when the file is not there or cannot be read.
std::optional<QString> LeggiTempoRotazione(const QString& cartellaProgramma);

// Deletes MG_ZUB_R.txt at exit, when it is there.
void EliminaFileRotazione(const QString& cartellaProgramma);
