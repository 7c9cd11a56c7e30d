#include "zub/console/email_invio.h"

#include <QFile>
#include <QFileInfo>

#include "zub/console/email_regole.h"

std::optional<EsitoEmail> PortaRifiutata(const Dati_Email& impostazioni, const DatiEmail& email) {
    if (impostazioni.Server.isEmpty() || PortaSmtpValida(impostazioni.Porta)) return std::nullopt;
    EsitoEmail esito;
    esito.codice = EsitoEmail::PortaNonValida;
    esito.testo = QStringLiteral("SMTP port not valid: \"%1\"").arg(SenzaACapo(impostazioni.Porta));
    esito.email = email;
    return esito;
}

EsitoEmail EseguiInvio(const LavoroEmail& lavoro, const std::atomic<bool>& basta) {
    EsitoEmail esito;
    esito.email = lavoro.email;
    esito.locale = lavoro.impostazioni.Server.trimmed().isEmpty();
    const QStringList destinatari = DividiDestinatari(lavoro.email.DestinatarioEmail);
    if (!DestinatariValidi(destinatari)) {
        esito.codice = EsitoEmail::DestinatarioRifiutato;
        esito.testo = QStringLiteral("recipient refused, an address without \"@\"");
        return esito;
    }
    ParteAllegato allegato;
    if (!lavoro.email.AttachEmail.isEmpty()) {
        QFile f(lavoro.email.AttachEmail);
        if (!f.open(QIODevice::ReadOnly)) {
            esito.codice = EsitoEmail::AllegatoIlleggibile;
            esito.testo = QStringLiteral("attachment not readable: ") + f.errorString();
            return esito;
        }
        allegato.nome = QFileInfo(lavoro.email.AttachEmail).fileName();
        allegato.dati = f.readAll();
    }
    const QByteArray messaggio = CostruisciMessaggio(
        lavoro.impostazioni.Mittente, destinatari, lavoro.email.OggettoEmail, lavoro.email.CorpoEmail,
        lavoro.email.AttachEmail.isEmpty() ? nullptr : &allegato, QDateTime::currentDateTime());
    EsitoEmail r = esito.locale ? InvioLocale(lavoro, messaggio, basta)
                                : InvioSmtp(lavoro, destinatari, messaggio, basta);
    r.email = lavoro.email;
    r.locale = esito.locale;
    return r;
}
