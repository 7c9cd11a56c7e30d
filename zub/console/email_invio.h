#pragma once
#include <QString>
#include <atomic>
#include <optional>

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
        PortaNonValida = -7,
    };
    int codice = Inviata;
    QString testo;
    bool locale = false;  // through the local mail hand-off
    DatiEmail email;
    bool riuscito() const { return codice == Inviata; }
};

// A trial of the settings (the settings window's test mail) refuses a port
// text that a send would replace by 25: the installer is trying that port.
std::optional<EsitoEmail> PortaRifiutata(const Dati_Email& impostazioni, const DatiEmail& email);

// Sends one mail and waits for the end: SMTP through libcurl when the server
// is set, else the local hand-off "sendmail -t -i". Runs on the worker thread;
// setting `basta` ends a send under way.
EsitoEmail EseguiInvio(const LavoroEmail& lavoro, const std::atomic<bool>& basta);

// The two routes, given the message already built.
EsitoEmail InvioSmtp(const LavoroEmail& lavoro, const QStringList& destinatari, const QByteArray& messaggio,
                     const std::atomic<bool>& basta);
EsitoEmail InvioLocale(const LavoroEmail& lavoro, const QByteArray& messaggio,
                       const std::atomic<bool>& basta);
