#pragma once
#include <QString>
#include <atomic>

#include "zub/console/email_messaggio.h"
#include "zub/frame/cliente_dati.h"

// What a send needs, by value, so the worker thread shares nothing with the window.
struct LavoroEmail {
    Dati_Email impostazioni;  // ImpostazioniEmail when the mail was prepared
    DatiEmail email;
    int connessioneMs = 15000;  // connect time-out
    int totaleMs = 120000;      // a whole mail
    QString fileCA;             // empty: the system's CA store
    QString programmaLocale = QStringLiteral("/usr/sbin/sendmail");
};

// The result of one send: 0 is sent; a positive code is libcurl's, a negative
// one ours. The text says why, without the password.
struct EsitoEmail {
    enum : int {
        Inviata = 0,
        DestinatarioRifiutato = -1,
        AllegatoIlleggibile = -2,
        ServerNonValido = -3,
        ProgrammaMancante = -4,
        ProgrammaFallito = -5,
        Interrotta = -6,
    };
    int codice = Inviata;
    QString testo;
    bool locale = false;  // through the local mail hand-off
    DatiEmail email;
    bool riuscito() const { return codice == Inviata; }
};

// Sends one mail and waits for the end: SMTP through libcurl when the server
// is set, else the local hand-off "sendmail -t -i". Runs on the worker thread;
// setting `basta` ends a send under way.
EsitoEmail EseguiInvio(const LavoroEmail& lavoro, const std::atomic<bool>& basta);

// The two routes, given the message already built.
EsitoEmail InvioSmtp(const LavoroEmail& lavoro, const QStringList& destinatari, const QByteArray& messaggio,
                     const std::atomic<bool>& basta);
EsitoEmail InvioLocale(const LavoroEmail& lavoro, const QByteArray& messaggio,
                       const std::atomic<bool>& basta);
