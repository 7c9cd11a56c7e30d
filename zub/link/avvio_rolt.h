#pragma once
#include <QString>

#include "zub/link/esito_operazione.h"

// <program folder>/rolt
QString PercorsoRolt();

// Starts rolt from the program folder with "-a<account>" and "-l<lang>",
// without waiting for it. The account and the language code are checked
// first, so they can never carry another switch or a path.
EsitoOperazione AvviaRolt(const QString& numCliente, const QString& codiceLingua);
