#include "zub/editors/ui/gruppo_opzioni.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "common/ui/controlli_finestra.h"

GruppoOpzioni::GruppoOpzioni(QWidget* contenitore, const char* nome, const QStringList& didascalie)
    : QObject(contenitore), gruppo_(new QButtonGroup(this)) {
    gruppo_->setExclusive(true);
    for (int k = 0; k < didascalie.size(); ++k) {
        auto* b = Crea<QRadioButton>(contenitore, Nome(nome, k));
        b->setText(didascalie[k]);
        gruppo_->addButton(b, k);
        opzioni_.push_back(b);
    }
    nessuna_ = new QRadioButton(contenitore);
    nessuna_->hide();
    gruppo_->addButton(nessuna_, -1);
    nessuna_->setChecked(true);
    connect(gruppo_, &QButtonGroup::idToggled, this, [this](int id, bool acceso) {
        if (acceso) emit Cambiata(id);
    });
}

void GruppoOpzioni::Seleziona(int indice) {
    if (indice >= 0 && indice < Conteggio())
        opzioni_[std::size_t(indice)]->setChecked(true);
    else
        nessuna_->setChecked(true);
}

int GruppoOpzioni::Selezionata() const { return gruppo_->checkedId(); }
