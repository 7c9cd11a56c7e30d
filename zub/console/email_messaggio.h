#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// One mail as the program prepares it, by value: the mail slot's four texts.
struct DatiEmail {
    QString DestinatarioEmail, OggettoEmail, CorpoEmail;
    QString AttachEmail;  // full path of the attachment; empty: none
};

// The message as it goes over SMTP or to the local hand-off: "From: ZUB
// <sender>", the recipients, the subject (RFC 2047 when it is not ASCII), a
// text/plain UTF-8 body with CR LF line ends and, when given, the attachment
// in base64 under its file name.
struct ParteAllegato {
    QString nome;
    QByteArray dati;
};
QByteArray CostruisciMessaggio(const QString& mittente, const QStringList& destinatari,
                               const QString& oggetto, const QString& corpo, const ParteAllegato* allegato,
                               const QDateTime& data);

// The subject as a header value: as it is when it is ASCII, else encoded words.
QByteArray OggettoIntestazione(const QString& oggetto);
