#pragma once

// The waits on the user-interface thread whose order matters.
// Holds the thread without handling any event (no time passes in manual test time).
void AttesaSenzaEventi(int ms);
// Lets pending events run and waits with events running, so the link keeps
// reading and writing; in manual test time the clock moves on instead.
void AttesaConEventi(int ms);
