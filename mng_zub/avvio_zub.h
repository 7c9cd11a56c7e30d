#pragma once
#include <QString>
#include <QStringList>

// The checks of the start button, in their order: the message to show (10 no
// code, 23 no customer folder, 11 not six characters), or 0 when zub may start.
// A number that fails the customer-number check has no folder to find.
int ControllaAvvioZub(const QString& cartellaProgramma, const QString& numeroCliente, const QString& codice);

// zub's arguments, one each, so no value can open another switch.
QStringList ArgomentiZub(const QString& codice, const QString& numeroCliente, const QString& codiceLingua,
                         bool debug);

// Starts the program folder's zub without waiting, in the program folder, with
// the environment passed on; false when it could not be started. The manager
// keeps no handle; pid serves whoever must end it (tests).
bool AvviaZub(const QString& cartellaProgramma, const QStringList& argomenti, qint64* pid = nullptr);
