#pragma once
#include "rolt/decoder_run.h"

// The text of the box that ends a run whose file step failed.
QString TestoErrore(const ErroreFile& errore);

// Shows the box, its button in the run's language, and returns when the operator closes it. With the
// environment variable ZUB_MESSAGE_BOX_STDERR set, the text goes to standard error instead, so that tests
// need no one to close it.
void Mostra_Errore(int argc, char* argv[], const QString& codiceLingua, const ErroreFile& errore);
