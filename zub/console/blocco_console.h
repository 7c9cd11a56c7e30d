#pragma once
#include <QString>

struct ContestoConsole;

// The three ways the console changes hands.
enum class PassaggioBlocco { Manuale, Automatico, Sblocco };

// The command controls as a lock or an unlock leaves them.
void ImpostaControlliBlocco(ContestoConsole& c, PassaggioBlocco passaggio);

// The manual lock, also pressed by the login.
void cmdBlocco_Click(ContestoConsole& c);
// The countdown and the automatic lock, every second while enabled.
void TmrBloccoTastiera_Timer(ContestoConsole& c);
// An unlock attempt with the code in txtAccount.
void cmdSblocco_Click(ContestoConsole& c);

// The journal line of a lock or an operator's unlock: "> HH:MM:SS - " and the text.
QString RigaOperatore(const QString& testo);
