#include "testo_adattato.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

TestoAdattato AdattaTesto(const QString& testo, const QFont& carattere, QSize area) {
    const QFontMetrics fm(carattere);
    const int righe = std::max(1, area.height() / std::max(1, fm.height()));
    QStringList fatte;
    QTextLayout impaginato(testo, carattere);
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    impaginato.setTextOption(opzioni);
    impaginato.beginLayout();
    int resto = 0;
    while (int(fatte.size()) < righe - 1) {
        QTextLine riga = impaginato.createLine();
        if (!riga.isValid()) break;
        riga.setLineWidth(area.width());
        fatte.append(testo.mid(riga.textStart(), riga.textLength()).trimmed());
        resto = riga.textStart() + riga.textLength();
    }
    impaginato.endLayout();
    TestoAdattato esito;
    const QString ultima = testo.mid(resto).trimmed();
    if (!ultima.isEmpty()) {
        const QString accorciata = fm.elidedText(ultima, Qt::ElideRight, area.width());
        esito.tagliato = accorciata != ultima;
        fatte.append(accorciata);
    }
    fatte.removeAll(QString());
    esito.testo = fatte.join(u'\n');
    return esito;
}
