#include "pagina_settori.h"

#include <QEvent>
#include <QLabel>

#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/form1_colori.h"

namespace {

// The sector label's word must fit its 320 twips.
void CaratterePiccolo(QLabel* l) {
    QFont f = l->font();
    f.setPixelSize(9);
    f.setBold(true);
    l->setFont(f);
}

}  // namespace

PaginaSettori::PaginaSettori(QWidget* pagina) : QObject(pagina) {
    for (int i = 0; i < int(SSPnSettore.size()); ++i) {
        QLabel* p = CreaPannello(pagina, Nome("SSPnSettore", i));
        Posiziona(p, QRect(60, 60 + 480 * (i % 16), 360, 450));
        QLabel* l = Crea<QLabel>(p, Nome("lblStatoSettore", i));
        Posiziona(l, QRect(20, 60, 320, 330));
        l->setAlignment(Qt::AlignCenter);
        CaratterePiccolo(l);
        p->hide();
        p->installEventFilter(this);
        l->installEventFilter(this);
        SSPnSettore[std::size_t(i)] = p;
        lblStatoSettore[std::size_t(i)] = l;
    }
    for (int j = 0; j < int(LblDesc_Settore.size()); ++j) {
        QLabel* d = Crea<QLabel>(pagina, Nome("LblDesc_Settore", j));
        Posiziona(d, QRect(480, 60 + 480 * j, 1215, 435));
        d->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ImpostaColoreTesto(d, QColor(0, 0, 192));
        d->hide();
        LblDesc_Settore[std::size_t(j)] = d;
    }
}

void PaginaSettori::StatoSettoreX(int k, const QString& parola, bool acceso) {
    if (k < 0 || k >= int(lblStatoSettore.size())) return;
    QLabel* l = lblStatoSettore[std::size_t(k)];
    l->setText(parola);
    CambiaColoreSfondo(l, acceso ? QColor(255, 0, 0) : QColor(0, 192, 0));
}

void PaginaSettori::SettoreOffLine(int k) {
    if (k < 0 || k >= int(lblStatoSettore.size())) return;
    QLabel* l = lblStatoSettore[std::size_t(k)];
    l->setText(QStringLiteral("--"));
    CambiaColoreSfondo(l, ColoreVB(0xE0E0E0));
}

void PaginaSettori::Disponi(const PannelloSettori& pannello) {
    for (int i = 0; i < int(SSPnSettore.size()); ++i) {
        Posiziona(lblStatoSettore[std::size_t(i)], QRect(20, 60, 320, 330));
        SSPnSettore[std::size_t(i)]->hide();
    }
    for (QLabel* d : LblDesc_Settore) {
        d->hide();
        d->clear();
    }
    for (int i = 0; i < int(SSPnSettore.size()); ++i) {
        const PannelloSettori::Pannello& p = pannello.pannelli[std::size_t(i)];
        if (!p.visibile) continue;
        QLabel* s = SSPnSettore[std::size_t(i)];
        Posiziona(s, QRect(p.posto, QSize(360, 450)));
        if (p.tooltip) s->setToolTip(*p.tooltip);
        s->show();
    }
    for (int j = 0; j < int(LblDesc_Settore.size()); ++j) {
        const PannelloSettori::Etichetta& e = pannello.etichette[std::size_t(j)];
        if (!e.visibile) continue;
        QLabel* d = LblDesc_Settore[std::size_t(j)];
        Posiziona(d, QRect(e.posto, QSize(1215, 435)));
        ImpostaDescrizione(d, e.testo);
        d->show();
    }
}

bool PaginaSettori::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease) return false;
    for (int i = 0; i < int(SSPnSettore.size()); ++i) {
        const bool pannello = oggetto == SSPnSettore[std::size_t(i)];
        if (!pannello && oggetto != lblStatoSettore[std::size_t(i)]) continue;
        // The press is taken here, so its release comes back to the same control.
        if (tipo == QEvent::MouseButtonRelease) {
            if (pannello) emit SSPnSettore_Click(i);
            emit Rilasciato_Pannello_Settore(i);
        }
        return true;
    }
    return false;
}
