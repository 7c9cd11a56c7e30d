#pragma once
#include <QString>
#include <QStringList>

// Where the results of the mails go: every line to the trace (with -xdbg),
// failures also to syslog. The last lines stay readable here. Callers give
// the password, which is taken out of every line before it goes anywhere.
class RegistroEmail {
public:
    void Esito(const QString& riga, const QString& password);
    void Errore(const QString& riga, const QString& password);

    const QStringList& Righe() const { return righe_; }
    // Tests keep their lines out of the system's log.
    void ScriviSyslog(bool attivo) { syslog_ = attivo; }

private:
    void Tieni(const QString& riga);
    QStringList righe_;
    bool syslog_ = true;
};
