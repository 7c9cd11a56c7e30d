#include "controlla_range.h"

#include <QApplication>
#include <QLineEdit>

#include "testo.h"

EsitoRange ControllaRangeTesto(const QString& testo, int minimo, int massimo) {
    const double v = ArrotondaPari(LeggiNumero(testo));
    if (v > massimo) return {QString::number(massimo), false};
    if (v < minimo) return {QString::number(minimo), false};
    return {QString::number(static_cast<int>(v)), true};
}

bool Controlla_Range(QLineEdit* campo, int minimo, int massimo) {
    if (!campo) return false;
    const EsitoRange esito = ControllaRangeTesto(campo->text(), minimo, massimo);
    campo->setText(esito.testo);
    if (!esito.inRange) QApplication::beep();
    return esito.inRange;
}
