// The sectors page of the points editor.
#include <QCheckBox>
#include <QVBoxLayout>

#include "common/ui/controlli_finestra.h"
#include "zub/editors/pagina_settori.h"
#include "zub/editors/ui/contesto_form2.h"
#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/schede_settori.h"
#include "zub/frame/sito_cliente.h"

namespace {

SchedeSettori* Schede(QTabWidget* SSTabSettori) { return static_cast<SchedeSettori*>(SSTabSettori); }

}  // namespace

void Form2::CostruisciSettori() {
    auto* schede = new SchedeSettori(paginaSettori);
    SSTabSettori = schede;
    auto* v = new QVBoxLayout(paginaSettori);
    v->addWidget(schede);
}

void Form2::Imposta_Testi_Settori() { Schede(SSTabSettori)->Imposta_Testi(); }

void Form2::Carica_Settori() {
    chkIconaDoppia->setChecked(false);
    if (auto* chkBoxMessaggi = findChild<QCheckBox*>(QStringLiteral("chkBoxMessaggi")))
        chkBoxMessaggi->setChecked(false);
    PaginaSettoriPunti pagina;
    ::Carica_Settori(Contesto().Sito(), ClienteStato(), pagina);
    Schede(SSTabSettori)->Mostra(pagina, LayoutSettoriX(Contesto().Sito().MappaCliente));
}

void Form2::Salva_Settori() {
    // The configuration panel's close shows the buttons of the maps with a picture again.
    if (QWidget* principale = parentWidget())
        for (int k = 0; k < kMaxMappe; ++k)
            if (QWidget* cmdMappa = principale->findChild<QWidget*>(Nome("cmdMappa", k))) cmdMappa->hide();
    ::Salva_Settori(Schede(SSTabSettori)->Leggi(), Contesto().Sito(), ClienteStato());
}
