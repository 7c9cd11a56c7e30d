#pragma once

// The one beep of the programs' windows. Tests read how many were given.
void Beep();
long BeepEmessi();
