#pragma once

#include "zub/console/vista_comandi.h"

struct ContestoConsole;

// The keypad's fields, as DestinazioneTastierino counts them.
inline constexpr int kTastierinoAccount = 0;
inline constexpr int kTastierinoSettore = 1;
inline constexpr int kTastierinoUscita = 2;
inline constexpr int kTastierinoZona = 3;
inline constexpr int kTastierinoMemoria = 4;
inline constexpr int kTastoEnter = 10;

// The field that destinazione feeds.
ControlloConsole CampoTastierino(int destinazione);

// The keypad shown for a field; a number field is emptied and its commands
// wait for ENTER.
void ApriTastierino(ContestoConsole& c, int destinazione);
// A field took the focus: on a touch-screen site the keypad opens for it.
void CampoAttivato(ContestoConsole& c, int destinazione);
// Keys 0..9 append their digit, key 10 is ENTER.
void Tasti_Click(ContestoConsole& c, int Index);
// The change of NumMem, NumOC or NumZona on a site without touch screen.
void CampoCambiato(ContestoConsole& c, ControlloConsole campo);

// Controlla_Range over a field of the window, with its beep. An empty range
// (a site without outputs) is left alone, so the command refuses it instead.
bool ControllaCampo(ContestoConsole& c, ControlloConsole campo, int minimo, int massimo);
