#include "mng_zub/mod_mng_zub.h"

QString Riempi_Zeri(const QString& testo, int lunghezzaMassima) {
    if (testo.size() >= lunghezzaMassima) return testo;
    return QString(lunghezzaMassima - testo.size(), u'0') + testo;
}

int Solo_Numeri(int codice) {
    if ((codice >= '0' && codice <= '9') || codice == 8) return codice;
    return 0;
}

QPoint PosizioneCentrata(const QRect& schermo, const QSize& form) {
    return {schermo.left() + (schermo.width() - form.width()) / 2,
            schermo.top() + (schermo.height() - form.height()) / 3};
}
