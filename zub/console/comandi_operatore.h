#pragma once
#include <QString>
#include <optional>

struct ContestoConsole;

// The operator's commands of the command row. Each but the alarm reset fills
// the link's request and leaves the rest to the link.
void cmdMEM_Click(ContestoConsole& c);
void EscRecZona_Click(ContestoConsole& c);
void AttDisOC_Click(ContestoConsole& c);
// AccON .. AccOFF: modo MODO_ON .. MODO_OFF.
void Acc_Click(ContestoConsole& c, int modo);
void ResetAllarmi_Click(ContestoConsole& c);

// The sector box read as a whole number from 0 to 99; nothing for a sign, a
// fraction or a larger number.
std::optional<int> SettoreDaTesto(const QString& testo);
// The classic arming code of a sector and mode, nothing where the family has none.
std::optional<int> CodiceAccensioneClassico(int settore, int modo);
