#include "versione.h"

QString TestoVersione(const VersioneZub& v) {
    const QString rev = QString::number(v.revisione);
    QString suffisso = rev;
    const QChar primo = rev.isEmpty() ? QChar() : rev.front();
    const QString lettere = QStringLiteral("abpw");
    const int tipo = QStringLiteral("2468").indexOf(primo);
    if (tipo >= 0) {
        suffisso = lettere[tipo];
        suffisso += rev.size() >= 3 ? rev[rev.size() - 3] : rev.front();
        const QString ultime = rev.right(2);
        if (ultime != u"00") suffisso += u'r' + ultime;
    }
    return QStringLiteral("V") + QString::number(v.major) + u'.' + QString::number(v.minor) + suffisso;
}

QString EtichettaVersione(const VersioneZub& v) { return TestoVersione(v).insert(1, u' '); }
