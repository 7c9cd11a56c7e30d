#include "oculo/url_camera.h"

#include <QUrl>

namespace {

struct Parti {
    QString schema;  // empty when the address names none
    QString resto;   // after "://"
};

bool SchemaValido(QStringView s) {
    if (s.isEmpty() || !s[0].isLetter()) return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() || c == u'+' || c == u'.' || c == u'-')) return false;
    return true;
}

Parti Dividi(const QString& indirizzo) {
    const qsizetype sep = indirizzo.indexOf(QStringLiteral("://"));
    if (sep >= 0) return {indirizzo.left(sep).toLower(), indirizzo.mid(sep + 3)};
    // "file:/x" names a scheme too; "host:8080/x" does not.
    const qsizetype due = indirizzo.indexOf(u':');
    if (due > 0 && SchemaValido(QStringView(indirizzo).left(due)) &&
        !(due + 1 < indirizzo.size() && indirizzo[due + 1].isDigit()))
        return {indirizzo.left(due).toLower(), indirizzo.mid(due + 1)};
    return {QStringLiteral("http"), indirizzo};
}

// The user information ends at the last "@" before the path.
qsizetype FineUtente(const QString& resto) {
    qsizetype fine = resto.size();
    for (QChar c : {u'/', u'?', u'#'}) {
        const qsizetype p = resto.indexOf(c);
        if (p >= 0 && p < fine) fine = p;
    }
    return resto.lastIndexOf(u'@', fine - 1);
}

}  // namespace

UrlCamera ComponiUrlCamera(const QString& indirizzo, const QString& utente, const QString& password) {
    UrlCamera u;
    u.esito = -8;
    if (indirizzo.isEmpty()) return u;
    const Parti p = Dividi(indirizzo);
    if (p.schema == u"http")
        u.whitelist = "http,tcp";
    else if (p.schema == u"https")
        u.whitelist = "https,tls,tcp";
    else if (p.schema == u"rtsp")
        u.whitelist = "rtsp,rtp,tcp";
    else
        return u;
    if (p.resto.isEmpty()) return u;
    QString resto = p.resto;
    if (!utente.isEmpty() || !password.isEmpty()) {
        const qsizetype at = FineUtente(resto);
        if (at >= 0) resto = resto.mid(at + 1);
        resto =
            QString::fromLatin1(QUrl::toPercentEncoding(utente) + ':' + QUrl::toPercentEncoding(password)) +
            u'@' + resto;
    }
    u.esito = 0;
    u.rtsp = p.schema == u"rtsp";
    u.url = (p.schema + QStringLiteral("://") + resto).toUtf8();
    return u;
}

QString IndirizzoMascherato(const QString& indirizzo) {
    const qsizetype sep = indirizzo.indexOf(QStringLiteral("://"));
    const qsizetype inizio = sep >= 0 ? sep + 3 : 0;
    const QString resto = indirizzo.mid(inizio);
    const qsizetype at = FineUtente(resto);
    if (at < 0) return indirizzo;
    const qsizetype due = resto.left(at).indexOf(u':');
    if (due < 0) return indirizzo;
    return indirizzo.left(inizio) + resto.left(due + 1) + QStringLiteral("***") + resto.mid(at);
}
