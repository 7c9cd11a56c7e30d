#include "zub/editors/email_prova.h"

EmailProva PreparaEmailProva(const ControlliImpostazioni& c) {
    EmailProva p;
    p.DestinatarioEmail = c.Emailsegnalazionetecnica;
    p.OggettoEmail = QStringLiteral("ZUB: TEST MAIL ");
    p.CorpoEmail = QStringLiteral("ZUB: TEST MAIL");
    p.impostazioni.Server = c.EmailHostServer;
    p.impostazioni.Utente = c.TxtUsernameSMTP;
    p.impostazioni.Password = c.TxtPasswordSMTP;
    p.impostazioni.Porta = c.TxtPortaSMTP;
    p.impostazioni.Mittente = c.TxtMittenteSMTP;
    p.impostazioni.SSLNonRichiesto = c.NoSSLScelto;
    return p;
}

QString TestoEsitoProva(int codice, const QString& testo) {
    if (codice == 0) return QStringLiteral("TEST OK");
    return QStringLiteral("TEST ERROR : ") + QString::number(codice) + u' ' + testo;
}
