#include "zub/editors/ui/posizionamento_form2.h"

#include <QEvent>
#include <QLineEdit>

#include "common/ui/controlli_finestra.h"
#include "zub/editors/ui/contesto_form2.h"
#include "zub/editors/ui/form2.h"

PosizionamentoForm2::PosizionamentoForm2(Form2& editore, ContestoForm2& contesto)
    : QObject(&editore),
      editore_(editore),
      contesto_(contesto),
      txtIPCam_(editore.txtIPCam),
      pnIconeCAM_(editore.pnIconeCAM) {
    setObjectName(QStringLiteral("PosizionamentoForm2"));
    if (txtIPCam_) txtIPCam_->installEventFilter(this);
}

QWidget* PosizionamentoForm2::Mappa(int n) const {
    QWidget* principale = editore_.parentWidget();
    return principale ? principale->findChild<QWidget*>(Nome("Mappa", n)) : nullptr;
}

void PosizionamentoForm2::PremiMappa(int indice) { contesto_.PremiMappa(indice); }

void PosizionamentoForm2::PuntatoreCroce(int n) {
    if (QWidget* mappa = Mappa(n)) mappa->setCursor(Qt::CrossCursor);
}

void PosizionamentoForm2::RidisegnaMappa(int n) {
    if (QWidget* mappa = Mappa(n)) mappa->repaint();
}

void PosizionamentoForm2::Aggiorna_Immagine() { contesto_.Aggiorna_Immagine(); }

void PosizionamentoForm2::NascondiEditore() { editore_.hide(); }

void PosizionamentoForm2::MostraEditore() { editore_.MostraEditore(); }

bool PosizionamentoForm2::eventFilter(QObject* oggetto, QEvent* evento) {
    // The camera's address typed in is enough to place it, active or not.
    if (oggetto == txtIPCam_ && evento->type() == QEvent::MouseButtonRelease && pnIconeCAM_)
        pnIconeCAM_->setEnabled(true);
    return QObject::eventFilter(oggetto, evento);
}
