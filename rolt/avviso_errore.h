#pragma once
#include "rolt/decoder_run.h"

// The text of the box that ends a run whose file step failed.
QString TestoErrore(const ErroreFile& errore);

// The box is a program of its own beside rolt, so that a run that succeeds
// never loads the widgets. Returns when the operator has closed it. Where no
// box can be shown (no display, or the box program cannot start or dies) the
// text goes to standard error; with the environment variable
// ZUB_MESSAGE_BOX_STDERR set it always does, so that tests need no one to close it.
void Mostra_Errore(const QString& codiceLingua, const ErroreFile& errore);

// The box program's name in the folder of the executables.
inline constexpr char kProgrammaAvviso[] = "rolt_errore";
