#pragma once

struct StatoTabelle;

// What a drawn map reports to the link: the twins of the zone tables (zones
// 1..numZone) and of the outputs (1..numUscite) take the present values, so
// the parsers see the next change as a change. The alarm memory is no twin:
// it stays until the alarm is acknowledged. Counts are clipped to the tables.
void LivellaGemelli(StatoTabelle& t, int numZone, int numUscite);
