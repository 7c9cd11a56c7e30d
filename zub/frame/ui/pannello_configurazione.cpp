#include "pannello_configurazione.h"

#include <QPushButton>

#include "zub/frame/layout_finestra.h"
#include "zub/frame/run_state.h"
#include "zub/frame/ui/controlli.h"

PannelloConfigurazione::PannelloConfigurazione(QWidget* colonna) : QLabel(colonna) {
    setObjectName(QStringLiteral("SSPnConfig"));
    ImpostaPannello(this);
    for (int i = 0; i < int(SSCmdConfig.size()); ++i) {
        SSCmdConfig[i] = Crea<QPushButton>(this, Nome("SSCmdConfig", i));
        connect(SSCmdConfig[i], &QPushButton::clicked, this, [this, i] { emit SSCmdConfig_Premuto(i); });
    }
}

void PannelloConfigurazione::Imposta_Testi() {
    SSCmdConfig[0]->setText(Msg(50));
    SSCmdConfig[1]->setText(Msg(107));
    SSCmdConfig[2]->setText(Msg(237));
    SSCmdConfig[3]->setText(Msg(275));
    SSCmdConfig[13]->setText(Msg(18));
}

void PannelloConfigurazione::Disponi(const LayoutFinestra& l) {
    for (int i = 0; i < int(SSCmdConfig.size()); ++i) Posiziona(SSCmdConfig[i], l.SSCmdConfig[i]);
}

void PannelloConfigurazione::MostraComandiAperto() {
    for (QPushButton* b : SSCmdConfig) b->hide();
    for (int i : {0, 1, 2, 3, 13}) SSCmdConfig[i]->show();
}

void PannelloConfigurazione::AbilitaComandi(bool abilitati, int tranne) {
    for (int i = 0; i < int(SSCmdConfig.size()); ++i)
        if (i != tranne) SSCmdConfig[std::size_t(i)]->setEnabled(abilitati);
}
