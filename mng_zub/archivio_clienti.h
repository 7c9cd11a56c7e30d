#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "mng_zub/record_cliente.h"

// The outcome of an operation on the archive; Errore carries the reason,
// with the database's own text, for the operator.
struct EsitoArchivio {
    enum class Stato { Ok, Duplicato, NonTrovato, Errore };
    Stato stato = Stato::Ok;
    QString errore;
    bool ok() const { return stato == Stato::Ok; }
};

// The customer archive on its SQLite file. Every operation finds its record
// by key; every write is one transaction that happens whole or not at all.
// It never creates the file: a missing archive stays missing.
class ArchivioClienti {
public:
    ArchivioClienti();
    ~ArchivioClienti();
    ArchivioClienti(const ArchivioClienti&) = delete;
    ArchivioClienti& operator=(const ArchivioClienti&) = delete;

    // Opens an existing archive and checks it is whole and has the table.
    EsitoArchivio Apri(const QString& percorso);
    void Chiudi();
    bool Aperto() const { return aperto_; }
    // The connection's name, for tests that set a limit on it.
    const QString& NomeConnessione() const { return connessione_; }

    // Every record in key order; nothing when the archive is not open.
    std::vector<RecordCliente> Elenco() const;
    std::optional<RecordCliente> Cerca(const QString& codice) const;
    // Codes of the customers whose Rotazione is 1, in key order.
    QStringList Rotanti() const;

    // A record whose code is already there (in any case) is Duplicato.
    EsitoArchivio Aggiungi(const RecordCliente& record);
    // Rewrites the record with the same code; NonTrovato when it is gone.
    EsitoArchivio Modifica(const RecordCliente& record);
    EsitoArchivio Elimina(const QString& codice);

private:
    QString connessione_;
    bool aperto_ = false;
};
