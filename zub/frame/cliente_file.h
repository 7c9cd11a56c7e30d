#pragma once
#include <QString>

#include "zub/frame/sito_cliente.h"

// The customer file on disk.
struct EsitoFileCliente {
    bool ok = false;
    QString errore;        // the system's text when ok is false
    qint64 lunghezza = 0;  // length of the file that was read
    bool completo = true;  // the file held all nine blocks
};

// Both remove what saves killed half-way left beside the file (temporaries
// "<name>.XXXXXX", on file systems without unnamed temporaries), unless another
// running copy holds the customer and may be saving it.

// Clears the site and reads the file into it. A missing or unreadable file is
// a failure; a file that ends early still reads (the rest stays zero or empty).
EsitoFileCliente LeggiFileCliente(const QString& percorso, SitoCliente& sito);

// Writes the nine blocks to a temporary file in the same folder and renames it
// over the old file, so a failed save never leaves a partly written customer.
// A read-only file is refused; the old file's permissions are kept.
EsitoFileCliente ScriviFileCliente(const QString& percorso, const SitoCliente& sito);
