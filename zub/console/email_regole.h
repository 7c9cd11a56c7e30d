#pragma once
#include <QString>
#include <QStringList>

// How the customer's SMTP settings and a mail's texts are read before a send.

// The port text as a number 1..65535; any other text gives 25, the SMTP port.
int PortaSmtp(const QString& porta);
// The port text is such a number, not replaced by 25.
bool PortaSmtpValida(const QString& porta);

// A text that goes into a header or an SMTP command, without CR and LF, so
// that no text of the customer file adds a header or a command.
QString SenzaACapo(const QString& testo);

// The recipient text split on ";" and ","; blanks around each address go.
QStringList DividiDestinatari(const QString& destinatari);
// Every address holds "@" (and there is at least one).
bool DestinatariValidi(const QStringList& indirizzi);

// A host name or an IPv4 address: letters, digits, "." and "-", so that the
// server text cannot change the rest of the URL.
bool ServerValido(const QString& server);
