#pragma once
#include <QString>

// Shows rolt's error box with its button in the run's language and returns
// when the operator closes it. Needs a QApplication.
void MostraBoxErrore(const QString& codiceLingua, const QString& testo);
