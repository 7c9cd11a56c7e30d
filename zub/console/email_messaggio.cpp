#include "zub/console/email_messaggio.h"

#include "zub/console/email_regole.h"

namespace {

bool Ascii(const QByteArray& b) {
    for (char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Lines longer than SMTP allows cannot go as 7-bit text either.
bool RigheCorte(const QByteArray& b) {
    for (const QByteArray& riga : b.split('\n'))
        if (riga.size() > 990) return false;
    return true;
}

QByteArray CrLf(const QString& testo) {
    QString t = testo;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t.toUtf8();
}

QByteArray Base64Righe(const QByteArray& dati) {
    const QByteArray b = dati.toBase64();
    QByteArray out;
    out.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + "\r\n";
    return out;
}

// The text part's headers and content.
QByteArray ParteTesto(const QString& corpo) {
    const QByteArray testo = CrLf(corpo);
    QByteArray p = "Content-Type: text/plain; charset=UTF-8\r\n";
    if (Ascii(testo) && RigheCorte(testo))
        p += "Content-Transfer-Encoding: 7bit\r\n\r\n" + testo + "\r\n";
    else
        p += "Content-Transfer-Encoding: base64\r\n\r\n" + Base64Righe(testo);
    return p;
}

// The file name as a quoted parameter, or RFC 2231's form when it is not ASCII.
QByteArray Parametro(const char* nome, const QString& valore) {
    QString v = SenzaACapo(valore);
    v.remove(u'"');
    v.remove(u'\\');
    const QByteArray utf8 = v.toUtf8();
    if (Ascii(utf8)) return QByteArray(nome) + "=\"" + utf8 + "\"";
    return QByteArray(nome) + "*=UTF-8''" + utf8.toPercentEncoding();
}

}  // namespace

QByteArray OggettoIntestazione(const QString& oggetto) {
    const QByteArray utf8 = SenzaACapo(oggetto).toUtf8();
    if (Ascii(utf8)) return utf8;
    // Encoded words of at most 45 bytes each, cut between characters.
    QByteArray out;
    const QString s = SenzaACapo(oggetto);
    QByteArray pezzo;
    auto chiudi = [&] {
        if (pezzo.isEmpty()) return;
        if (!out.isEmpty()) out += "\r\n ";
        out += "=?UTF-8?B?" + pezzo.toBase64() + "?=";
        pezzo.clear();
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const qsizetype n = s.at(i).isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
        const QByteArray c = s.mid(i, n).toUtf8();
        if (pezzo.size() + c.size() > 45) chiudi();
        pezzo += c;
        i += n - 1;
    }
    chiudi();
    return out;
}

QByteArray CostruisciMessaggio(const QString& mittente, const QStringList& destinatari,
                               const QString& oggetto, const QString& corpo, const ParteAllegato* allegato,
                               const QDateTime& data) {
    QByteArray m;
    m += "From: ZUB <" + SenzaACapo(mittente).toUtf8() + ">\r\n";
    m += "To: " + SenzaACapo(destinatari.join(QStringLiteral(", "))).toUtf8() + "\r\n";
    m += "Subject: " + OggettoIntestazione(oggetto) + "\r\n";
    m += "Date: " + data.toString(Qt::RFC2822Date).toUtf8() + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    if (!allegato) return m + ParteTesto(corpo);
    // "=_" never occurs in base64; the text is checked.
    QByteArray confine = "=_zub_" + QByteArray::number(data.toMSecsSinceEpoch(), 16) + "_=";
    while (corpo.toUtf8().contains(confine)) confine += "_";
    m += "Content-Type: multipart/mixed; boundary=\"" + confine + "\"\r\n\r\n";
    m += "--" + confine + "\r\n" + ParteTesto(corpo);
    m += "--" + confine + "\r\n";
    m += "Content-Type: application/octet-stream; " + Parametro("name", allegato->nome) + "\r\n";
    m += "Content-Disposition: attachment; " + Parametro("filename", allegato->nome) + "\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n" + Base64Righe(allegato->dati);
    m += "--" + confine + "--\r\n";
    return m;
}
