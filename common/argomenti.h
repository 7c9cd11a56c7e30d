#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

// The command-line tokenizer every program uses: an argument opens at a
// character other than blank or Tab, a blank or Tab followed by "-" closes it,
// at most 10 arguments are taken.
QStringList Separa_Argomenti(QStringView riga);

// The switch is an argument's first two characters, the value the rest.
QString SwitchArgomento(const QString& argomento);
QString ValoreArgomento(const QString& argomento);

// The argument string as the system handed it over: argv[1..] joined by single
// blanks (argv[0], the program itself, is left out).
QString RigaComandoDaArgv(int argc, const char* const* argv);
QString RigaComandoDaArgomenti(const QStringList& argomentiConProgramma);
