#pragma once
#include <QString>

// Paths of a customer below the program folder. Each takes a number that
// NumeroClienteValido accepts; the callers check it first.
QString CartellaCliente(const QString& numero);  // .../CLIENTE/C<n>
QString FileCliente(const QString& numero);      // .../CLIENTE/C<n>/<n>.zub
QString CartellaDisegni(const QString& numero);  // .../CLIENTE/C<n>/Disegni

struct EsitoCartella {
    bool ok = false;
    QString errore;  // the path and the system's text
};

// Deletes the customer's folder with everything in it. Symbolic links are
// removed, never followed, so nothing outside the folder is touched. A
// read-only file stops the delete before anything is removed.
EsitoCartella EliminaCartellaCliente(const QString& numero);

// Creates the customer's folder with Disegni, Report, SnapShot and Avi.
EsitoCartella CreaCartellaCliente(const QString& numero);
