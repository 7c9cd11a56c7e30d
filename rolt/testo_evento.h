#pragma once
#include <QString>

#include "common/lingua.h"
#include "rec_evento.h"

// The message table of rolt: 500 texts, the decoding uses 1 to 258.
constexpr int kMessaggiRolt = 500;

// Two blanks, the date, " - ", the time, " - " and the event text.
// Never fails: an event the table cannot place gives an empty event text.
QString Testo_Evento(const RecEvento& rec, const TestiLingua& testi);

// The event text alone.
QString TestoDellEvento(const RecEvento& rec, const TestiLingua& testi);
