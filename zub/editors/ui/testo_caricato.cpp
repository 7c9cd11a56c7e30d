#include "zub/editors/ui/testo_caricato.h"

#include <QLineEdit>

void MostraTestoCaricato(QLineEdit* box, const QString& testo) {
    if (testo.size() > box->maxLength()) box->setMaxLength(int(testo.size()));
    box->setText(testo);
}
