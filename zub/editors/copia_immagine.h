#pragma once
#include <QString>

struct EsitoCopiaImmagine {
    bool ok = false;
    bool copiata = false;  // false also when the chosen file is the destination itself
    QString errore;        // the file and the system's text
};

// Copies the chosen picture over the destination. The bytes go to a temporary
// file beside the destination, renamed over it once all are written, so a
// failed copy (a missing or read-only folder, a full disk) leaves the old
// picture of that name as it was. A chosen file that is the destination
// itself is left alone.
EsitoCopiaImmagine CopiaImmagine(const QString& origine, const QString& destinazione);
