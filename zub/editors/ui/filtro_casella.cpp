#include "zub/editors/ui/filtro_casella.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "common/ui/controlli_finestra.h"

FiltroCasella::FiltroCasella(QLineEdit* casella, Regole regole)
    : QObject(casella), regole_(std::move(regole)) {
    if (regole_.soloCifre)
        casella->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), casella));
    casella->installEventFilter(this);
}

bool FiltroCasella::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        if (regole_.uscita) regole_.uscita();
        return false;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    const QString testo = static_cast<QKeyEvent*>(evento)->text();
    if (testo.isEmpty()) return false;
    int codice = testo[0].unicode();
    if (regole_.soloCifre) Solo_Cifre(codice);
    if (regole_.tasto) regole_.tasto();
    Q_UNUSED(oggetto);
    return codice == 0;
}
