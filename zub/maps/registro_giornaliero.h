#pragma once
#include <QFile>
#include <QString>

// The daily log of a customer, CLIENTE/C<account>/Report/<file> below the
// program folder, kept open by one pass from its start to its end. Lines are
// written in code page 1252, each ended by CR LF, after what the file holds,
// each whole or not at all. Every failure is silent: a missing Report folder,
// a file that cannot be opened or written, a customer number or file name that would lead outside
// the customer's folder; the lines are then not written and the caller goes on.
class RegistroGiornaliero {
public:
    RegistroGiornaliero() = default;
    RegistroGiornaliero(const RegistroGiornaliero&) = delete;
    RegistroGiornaliero& operator=(const RegistroGiornaliero&) = delete;
    ~RegistroGiornaliero() { Chiudi(); }

    // The file's full path; empty for a customer number or name that would lead elsewhere.
    static QString Percorso(const QString& numCliente, const QString& nomeFile);

    // Opens the file for appending, created when missing; a file already open is closed first.
    bool Apri(const QString& numCliente, const QString& nomeFile);
    bool Aperto() const { return file_.isOpen(); }
    // One line, or nothing when it does not fit or the file is not open; false then.
    bool ScriviRiga(const QString& riga);
    void Chiudi();

private:
    QFile file_;
};
