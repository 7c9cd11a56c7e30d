#include "controlli.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

#include "common/ui/testo_adattato.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/ui/form1_colori.h"

void ImpostaPannello(QLabel* p) {
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setAlignment(Qt::AlignCenter);
    ImpostaColoreSfondo(p, QApplication::palette().color(QPalette::Window));
}

QLabel* CreaPannello(QWidget* contenitore, const QString& nome) {
    auto* p = Crea<QLabel>(contenitore, nome);
    ImpostaPannello(p);
    return p;
}

void ImpostaDescrizione(QLabel* etichetta, const QString& descrizione) {
    const TestoAdattato t = AdattaTesto(descrizione, etichetta->font(), etichetta->contentsRect().size());
    etichetta->setText(t.testo);
    etichetta->setToolTip(t.tagliato ? descrizione : QString());
}
