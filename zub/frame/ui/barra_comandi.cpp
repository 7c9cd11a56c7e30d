#include "barra_comandi.h"

#include <QMouseEvent>
#include <QPushButton>

#include "zub/frame/layout_finestra.h"
#include "zub/frame/messaggi_finestra.h"
#include "zub/frame/run_state.h"
#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/frame/ui/immagini.h"

BarraComandi::BarraComandi(QWidget* finestra) : QLabel(finestra) {
    setObjectName(QStringLiteral("SSPanel1"));
    ImpostaPannello(this);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int i = 0; i < int(SSCommand.size()); ++i) {
        SSCommand[i] = Crea<QPushButton>(this, Nome("SSCommand", i));
        connect(SSCommand[i], &QPushButton::clicked, this, [this, i] { emit SSCommand_Premuto(i); });
        SSCommand[i]->installEventFilter(this);
    }
    ImpostaFigura(SSCommand[1], QStringLiteral("configurazione"));
    ImpostaFigura(SSCommand[2], QStringLiteral("salva"));
    ImpostaFigura(SSCommand[3], QStringLiteral("report"));
    ImpostaFigura(SSCommand[5], QStringLiteral("telecamere"));
    ImpostaFigura(SSCommand[6], QStringLiteral("visualizza_memoria"));
    // The viewers wait for the start-up.
    SSCommand[5]->setEnabled(false);
}

QPushButton* BarraComandi::Pulsante(int indice) const {
    return indice >= 0 && indice < int(SSCommand.size()) ? SSCommand[indice] : nullptr;
}

void BarraComandi::Imposta_Testi() {
    SSCommand[0]->setText(Msg(1));
    SSCommand[4]->setText(Msg(2));
    SSCommand[1]->setToolTip(Msg(kMsgSuggerimentoConfigurazione));
    SSCommand[2]->setToolTip(Msg(kMsgSuggerimentoSalva));
    SSCommand[3]->setToolTip(Msg(kMsgSuggerimentoReport));
    SSCommand[5]->setToolTip(Msg(kMsgSuggerimentoTelecamere));
    SSCommand[6]->setToolTip(Msg(kMsgSuggerimentoVisualizzaMemoria));
}

void BarraComandi::Disponi(const LayoutFinestra& l) {
    SSCommand[0]->setText(QStringLiteral("OnLine"));
    SSCommand[4]->setText(QStringLiteral("OffLine"));
    for (int i : {0, 4}) {
        QFont f = SSCommand[i]->font();
        f.setPointSize(10);
        SSCommand[i]->setFont(f);
    }
    for (int i = 0; i < int(SSCommand.size()); ++i) {
        Posiziona(SSCommand[i], l.SSCommand[i]);
        if (!SSCommand[i]->icon().isNull()) AdattaFigura(SSCommand[i]);
    }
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

void BarraComandi::SfondoRossoSSCommand0() {
    if (QPushButton* b = Pulsante(0)) ImpostaColoreSfondo(b, QColor(255, 0, 0));
}

void BarraComandi::FuocoSSCommand(int indice) {
    if (QPushButton* b = Pulsante(indice)) b->setFocus();
}

void BarraComandi::VisibileSSCommand(int indice, bool visibile) {
    if (QPushButton* b = Pulsante(indice)) b->setVisible(visibile);
}

bool BarraComandi::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton)
        for (int i = 0; i < int(SSCommand.size()); ++i)
            if (oggetto == SSCommand[std::size_t(i)]) emit SSCommand_PremutoDestro(i);
    return QLabel::eventFilter(oggetto, evento);
}
