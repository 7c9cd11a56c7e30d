#pragma once
#include <QByteArray>
#include <QString>

// The address of the command line made into what the camera layer opens.
struct UrlCamera {
    int esito = 0;         // 0, or -8 when it cannot be opened
    QByteArray url;        // with the credentials, never shown anywhere
    QByteArray whitelist;  // the only protocols the stream may use
    bool rtsp = false;
};

// An address without "://" is taken as http. Only http, https and rtsp are
// opened: anything else (a file, a device) is refused. A user or password given
// replaces the URL's own user information, percent-encoded.
UrlCamera ComponiUrlCamera(const QString& indirizzo, const QString& utente, const QString& password);

// The address for the label, with a password it holds shown as "***".
QString IndirizzoMascherato(const QString& indirizzo);
