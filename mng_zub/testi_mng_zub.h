#pragma once
#include <QString>

#include "common/lingua.h"

inline constexpr int kDimensioneTestiMngZub = 200;

// Loads Lingua/<code>_mng_zub.txt into the table. A code that could leave the
// Lingua folder counts as a missing file; false leaves every message empty.
bool CaricaTestiMngZub(const QString& cartellaProgramma, const QString& codiceLingua, TestiLingua& testi);

// "V<major>.<minor><suffix>", by the revision rule that zub's title uses.
QString VersioneMngZub(int major, int minor, int revisione);

// The window's caption: message 1, " - ", the version, and the debug mark.
QString TitoloArchivio(const QString& messaggio1, const QString& versione, bool debug);
