#pragma once
#include <QString>

// Outcome of a file or process step of the link: on failure the system's
// description of the error, for the caller to show.
struct EsitoOperazione {
    bool ok = true;
    QString errore;

    static EsitoOperazione Riuscita() { return {}; }
    static EsitoOperazione Fallita(const QString& testo) { return {false, testo}; }
};
