#pragma once
#include <QString>
#include <memory>

class QLockFile;

// Every running zub of a program folder registers itself with a lock file of
// its own in <program>/.zub_istanze, whatever its switches, so that a copy
// that must run alone sees all the others. The lock's name carries the
// customer the copy holds, so no other copy deletes or tidies that customer's
// files under it. A lock left by a copy that died is stale and does not count.
class IstanzaUnica {
public:
    IstanzaUnica();
    ~IstanzaUnica();
    IstanzaUnica(const IstanzaUnica&) = delete;
    IstanzaUnica& operator=(const IstanzaUnica&) = delete;

    // Another registered copy is running (this one's own lock does not count).
    bool AltraIstanzaAttiva() const;
    // Registers this copy, holding customer cliente (none when empty or not a
    // customer number), until the object goes; false when the lock cannot be taken.
    bool Registra(const QString& cliente = {});
    bool Registrata() const;
    // Another copy was running when this one registered. Looking and registering
    // are one step, so of two copies started together only the later one sees
    // the other.
    bool AltraIstanzaPrima() const { return altraPrima_; }

    // A live copy in another process holds the customer.
    static bool ClienteInUso(const QString& cliente);

    static QString Cartella();

private:
    std::unique_ptr<QLockFile> lock_;
    QString nomeFile_;
    bool altraPrima_ = false;
};
