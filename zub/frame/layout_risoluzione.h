#pragma once
#include <QSize>
#include <QString>
#include <optional>

// The window size, in twips, of a customer's resolution text ("1024x768" ...),
// compared exactly. Nothing for "Ris_Resize" and for any unsupported text.
std::optional<QSize> DimensioniRisoluzione(const QString& risoluzione);

// "Ris_Resize" exactly: the window keeps the size it has.
bool RisoluzioneManuale(const QString& risoluzione);
