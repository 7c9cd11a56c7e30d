#include "zub/console/email_regole.h"

#include <QRegularExpression>

bool PortaSmtpValida(const QString& porta) {
    bool ok = false;
    const int n = porta.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 65535;
}

int PortaSmtp(const QString& porta) { return PortaSmtpValida(porta) ? porta.trimmed().toInt() : 25; }

QString SenzaACapo(const QString& testo) {
    QString t = testo;
    t.remove(u'\r');
    t.remove(u'\n');
    return t;
}

QStringList DividiDestinatari(const QString& destinatari) {
    QStringList indirizzi;
    for (const QString& parte : SenzaACapo(destinatari).split(QRegularExpression(QStringLiteral("[;,]")))) {
        const QString a = parte.trimmed();
        if (!a.isEmpty()) indirizzi.append(a);
    }
    return indirizzi;
}

bool DestinatariValidi(const QStringList& indirizzi) {
    if (indirizzi.isEmpty()) return false;
    // Blanks and angle brackets would break the "<address>" of the commands.
    static const QRegularExpression indirizzo(QStringLiteral("^[^\\s<>]*@[^\\s<>]*$"));
    for (const QString& a : indirizzi)
        if (!indirizzo.match(a).hasMatch()) return false;
    return true;
}

bool ServerValido(const QString& server) {
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    return nome.match(server).hasMatch();
}
