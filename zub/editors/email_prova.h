#pragma once
#include <QString>

#include "zub/editors/impostazioni_controlli.h"

// The settings window's test mail: the SMTP settings as typed, stored or not,
// and the shared mail texts it sets, all by value for the mail worker.
struct EmailProva {
    Dati_Email impostazioni;
    QString DestinatarioEmail, OggettoEmail, CorpoEmail;
};

EmailProva PreparaEmailProva(const ControlliImpostazioni& c);

// The text of the result box: "TEST OK", else "TEST ERROR : " with the mail
// layer's number and text.
QString TestoEsitoProva(int codice, const QString& testo);

// The test button is usable while the server box holds text.
inline bool ProvaAbilitata(const QString& server) { return !server.isEmpty(); }
