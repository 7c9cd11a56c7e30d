#pragma once
#include <QObject>
#include <QThread>
#include <atomic>

#include "zub/console/email_invio.h"
#include "zub/console/email_registro.h"

// The sender: mails wait in a queue of value copies and go out one at a time
// on one worker thread, so the window thread never waits for a server. Each
// result comes back by a queued signal and is logged.
class MittenteEmail : public QObject {
    Q_OBJECT
public:
    explicit MittenteEmail(QObject* parent = nullptr);
    ~MittenteEmail() override;

    // Queues a copy of the mail with the settings as they are now.
    void Invia(const Dati_Email& impostazioni, const DatiEmail& email);
    // Mails queued and not yet answered.
    int InCorso() const { return inCorso_; }

    RegistroEmail& Registro() { return registro_; }

    // Test seams: shorter time-outs, a CA of their own, a stand-in program.
    void ImpostaTempi(int connessioneMs, int totaleMs);
    void ImpostaFileCA(const QString& file) { modello_.fileCA = file; }
    void ImpostaProgrammaLocale(const QString& programma) { modello_.programmaLocale = programma; }

signals:
    void Esito(const EsitoEmail& esito);

private:
    void Registra(const EsitoEmail& esito, const QString& password);

    QThread thread_;
    QObject* lavoratore_;  // lives on thread_
    std::atomic<bool> basta_{false};
    int inCorso_ = 0;
    RegistroEmail registro_;
    LavoroEmail modello_;
};
