#pragma once
#include <QString>
#include <QStringList>

struct Dati_Telecamera;

// The switches of the live view of camera n, one argument each: -a -n -i -p
// -c -r0, and -h11 under the manager.
QStringList ArgomentiVisione(const QString& numCliente, int n, const Dati_Telecamera& telecamera,
                             bool modoManager);

// Starts the viewer of the program folder without waiting, never through a
// shell. False with the system's reason when it could not be started.
bool AvviaVisione(const QStringList& argomenti, QString& motivo);
