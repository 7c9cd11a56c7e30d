#include "barra_comandi.h"

#include <QPushButton>

#include "zub/frame/layout_finestra.h"
#include "zub/frame/run_state.h"
#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/form1_colori.h"

BarraComandi::BarraComandi(QWidget* finestra) : QLabel(finestra) {
    setObjectName(QStringLiteral("SSPanel1"));
    ImpostaPannello(this);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int i = 0; i < int(SSCommand.size()); ++i) {
        SSCommand[i] = Crea<QPushButton>(this, Nome("SSCommand", i));
        connect(SSCommand[i], &QPushButton::clicked, this, [this, i] { emit SSCommand_Premuto(i); });
    }
    // The viewers wait for the start-up.
    SSCommand[5]->setEnabled(false);
}

QPushButton* BarraComandi::Pulsante(int indice) const {
    return indice >= 0 && indice < int(SSCommand.size()) ? SSCommand[indice] : nullptr;
}

void BarraComandi::Imposta_Testi() {
    SSCommand[0]->setText(Msg(1));
    SSCommand[4]->setText(Msg(2));
}

void BarraComandi::Disponi(const LayoutFinestra& l) {
    SSCommand[0]->setText(QStringLiteral("OnLine"));
    SSCommand[4]->setText(QStringLiteral("OffLine"));
    for (int i : {0, 4}) {
        QFont f = SSCommand[i]->font();
        f.setPointSize(10);
        SSCommand[i]->setFont(f);
    }
    for (int i = 0; i < int(SSCommand.size()); ++i) Posiziona(SSCommand[i], l.SSCommand[i]);
}

void BarraComandi::PremiSSCommand(int indice) {
    if (QPushButton* b = Pulsante(indice)) b->click();
}

void BarraComandi::ColoreFacciaSSCommand(int indice) { ColoreFacciaPulsante(Pulsante(indice)); }

void BarraComandi::AbilitaSSCommand(int indice, bool abilitato) {
    if (QPushButton* b = Pulsante(indice)) b->setEnabled(abilitato);
}

bool BarraComandi::SSCommandAbilitato(int indice) const {
    const QPushButton* b = Pulsante(indice);
    return b && b->isEnabled();
}

void BarraComandi::ColoreFacciaSSCommand0() { ColoreFacciaSSCommand(0); }

void BarraComandi::FuocoSSCommand(int indice) {
    if (QPushButton* b = Pulsante(indice)) b->setFocus();
}

void BarraComandi::VisibileSSCommand(int indice, bool visibile) {
    if (QPushButton* b = Pulsante(indice)) b->setVisible(visibile);
}
