#pragma once
#include <QString>

// Paths of a customer below the program folder. Each takes a number that
// NumeroClienteValido accepts; the callers check it first.
QString CartellaCliente(const QString& numero);  // .../CLIENTE/C<n>
QString FileCliente(const QString& numero);      // .../CLIENTE/C<n>/<n>.zub
QString CartellaDisegni(const QString& numero);  // .../CLIENTE/C<n>/Disegni

// A map picture is a plain file name inside Disegni: not empty, no "/", "\"
// or NUL, not "." or "..". Anything that leads elsewhere gets no picture.
bool NomeFileSemplice(const QString& nome);
// The file of that name in the folder; pictures copied from older
// installations may differ in letter case. Empty when there is none.
QString TrovaFile(const QString& cartella, const QString& nome);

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
