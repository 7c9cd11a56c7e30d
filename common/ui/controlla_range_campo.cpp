#include "controlla_range_campo.h"

#include <QApplication>
#include <QLineEdit>

#include "common/ui/segnale_acustico.h"

bool Controlla_Range(QLineEdit* campo, int minimo, int massimo) {
    if (!campo) return false;
    const EsitoRange esito = ControllaRangeTesto(campo->text(), minimo, massimo);
    campo->setText(esito.testo);
    if (!esito.inRange) Beep();
    return esito.inRange;
}
