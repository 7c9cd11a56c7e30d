// Browsing: the number boxes, previous and next, the tab bar and the map boxes.
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "zub/editors/ui/filtro_casella.h"
#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"

void Form2::CollegaRegole() {
    struct Pagina {
        PaginaPunti pagina;
        QPushButton* precedente;
        QPushButton* successivo;
    };
    const Pagina pagine[] = {
        {PaginaPunti::Zone, zona_->cmdLinePrev, zona_->cmdLineNext},
        {PaginaPunti::Uscite, uscita_->cmdOCPrev, uscita_->cmdOCNext},
        {PaginaPunti::Telecamere, telecamera_->cmdCAMPrev, telecamera_->cmdCAMNext},
        {PaginaPunti::PuntiAccesso, puntoAccesso_->cmdPAPrev, puntoAccesso_->cmdPANext},
    };
    for (const Pagina& p : pagine) {
        const PaginaPunti pagina = p.pagina;
        connect(BoxNumero(pagina), &QLineEdit::textChanged, this,
                [this, pagina] { navigazione_->RegolaNumero(pagina); });
        connect(BoxMappa(pagina), &QLineEdit::textChanged, this,
                [this, pagina] { navigazione_->RegolaMappa(pagina); });
        connect(p.precedente, &QPushButton::clicked, this,
                [this, pagina] { navigazione_->Precedente(pagina); });
        connect(p.successivo, &QPushButton::clicked, this,
                [this, pagina] { navigazione_->Successivo(pagina); });
    }
    new FiltroCasella(uscita_->txtNumOC, {true, {}, [this] { navigazione_->UscitaNumeroOC(); }});
    for (QLineEdit* mappa : {txtNumMappa, txtNumMappaCAM, txtNumMappaPA})
        new FiltroCasella(mappa, {true, {}, {}});
    // The tab bar takes the page rule on every release, also over the tab
    // already selected or a disabled one; a change of tab as such does nothing.
    SSTab1->tabBar()->installEventFilter(this);
}

bool Form2::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == SSTab1->tabBar() && evento->type() == QEvent::MouseButtonRelease)
        navigazione_->RegolaPagina(SSTab1->currentIndex());
    return FinestraEditore::eventFilter(oggetto, evento);
}
