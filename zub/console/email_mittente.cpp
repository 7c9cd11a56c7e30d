#include "zub/console/email_mittente.h"

#include <curl/curl.h>

#include <mutex>

#include "zub/console/email_regole.h"

MittenteEmail::MittenteEmail(QObject* parent) : QObject(parent), lavoratore_(new QObject) {
    // libcurl's global set-up, once and before any worker runs.
    static std::once_flag curlPronto;
    std::call_once(curlPronto, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    thread_.setObjectName(QStringLiteral("InvioEmail"));
    lavoratore_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, lavoratore_, &QObject::deleteLater);
    thread_.start();
}

MittenteEmail::~MittenteEmail() {
    // A send under way ends at once; the mails still queued are dropped.
    basta_ = true;
    thread_.quit();
    thread_.wait();
    if (inCorso_ > 0)
        registro_.Errore(QStringLiteral("%1 e-mail(s) not sent: the program ended").arg(inCorso_), QString());
}

void MittenteEmail::ImpostaTempi(int connessioneMs, int totaleMs) {
    modello_.connessioneMs = connessioneMs;
    modello_.totaleMs = totaleMs;
}

void MittenteEmail::Invia(const Dati_Email& impostazioni, const DatiEmail& email) {
    LavoroEmail lavoro = modello_;
    lavoro.impostazioni = impostazioni;
    lavoro.email = email;
    ++inCorso_;
    // Events of one receiver run in the order posted: this is the queue.
    QMetaObject::invokeMethod(
        lavoratore_,
        [this, lavoro] {
            const EsitoEmail esito = EseguiInvio(lavoro, basta_);
            if (basta_) return;
            QMetaObject::invokeMethod(
                this,
                [this, esito, password = lavoro.impostazioni.Password] {
                    --inCorso_;
                    Registra(esito, password);
                    emit Esito(esito);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void MittenteEmail::Registra(const EsitoEmail& esito, const QString& password) {
    const QString riga =
        QStringLiteral("%1 %2 %3: %4 - to: %5 - subject: %6")
            .arg(esito.riuscito() ? QStringLiteral("e-mail sent") : QStringLiteral("e-mail NOT sent"))
            .arg(esito.locale ? QStringLiteral("locally") : QStringLiteral("by SMTP"))
            .arg(esito.codice)
            .arg(esito.testo)
            .arg(esito.email.DestinatarioEmail)
            .arg(esito.email.OggettoEmail);
    if (esito.riuscito())
        registro_.Esito(riga, password);
    else
        registro_.Errore(riga, password);
}
