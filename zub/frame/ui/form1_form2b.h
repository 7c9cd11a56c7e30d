#pragma once
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>

#include "zub/editors/ui/form2b.h"

class Form1;
class MittenteEmail;
struct EsitoEmail;

// What the settings window asks of the main window. It owns the test mail's
// sender, a worker of its own so that a test never waits behind the site's mails.
class ContestoForm2bFinestra : public ContestoForm2b {
public:
    explicit ContestoForm2bFinestra(Form1& form);
    ~ContestoForm2bFinestra() override;

    // The window while it is loaded.
    Form2b* Finestra() const { return finestra_; }
    Form2b* Apri();

    // The test mail's sender, built at the first use; tests shorten its times.
    MittenteEmail& MittenteProva();

    QStringList VociSintesi() const override;
    void ScegliVoce(int indice) override;
    void MostraCMDUscite(bool visibile) override;
    void ImpostaCampiConteggi(CampiPosizionamento* campi) override;
    void ImpostaModalitaPosizionamento() override;
    void NascondiPulsantiMappe() override;
    void InviaEmailProva(const EmailProva& email, QObject* richiedente,
                         std::function<void(const QString& esito)> esito) override;
    void Chiusa(bool memorizzato) override;

private:
    struct Attesa {
        QPointer<QObject> richiedente;
        std::function<void(const QString&)> esito;
    };
    // The sender's answers come in the order of the sends.
    void Risposta(const EsitoEmail& esito);
    void Rispondi(const Attesa& a, const EsitoEmail& esito);

    Form1& form_;
    QPointer<Form2b> finestra_;
    std::unique_ptr<MittenteEmail> mittente_;
    std::deque<Attesa> inAttesa_;
};
