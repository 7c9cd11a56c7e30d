#pragma once
#include "common/versione.h"

// Runs zub: the start-up, then the main window until it closes. The program's
// early ends return before the event loop starts.
int EseguiZub(const VersioneZub& versione);
