#include "riga_console.h"

#include <QLineEdit>
#include <QPushButton>

#include "zub/frame/layout_console.h"
#include "zub/frame/layout_finestra.h"
#include "zub/frame/messaggi_finestra.h"
#include "zub/frame/run_state.h"
#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/immagini.h"

RigaConsole::RigaConsole(VistaRigaMessaggi& messaggi, QWidget* finestra)
    : QLabel(finestra), messaggi_(messaggi) {
    setObjectName(QStringLiteral("SSPanel3"));
    ImpostaPannello(this);
    hide();
    for (const PostoConsole& p : kPostiConsole) {
        const QString nome = QLatin1String(p.nome);
        if (p.campo) {
            auto* campo = Crea<QLineEdit>(this, nome);
            campo->setMaxLength(3);
            Posiziona(campo, QRect(p.left, kTopCampoConsole, p.larghezza, kAltezzaCampoConsole));
        } else {
            auto* pulsante = Crea<QPushButton>(this, nome);
            Posiziona(pulsante, QRect(p.left, kTopPulsanteConsole, p.larghezza, kAltezzaPulsanteConsole));
        }
    }
    auto pulsante = [&](const char* nome) { return findChild<QPushButton*>(QLatin1String(nome)); };
    auto campo = [&](const char* nome) { return findChild<QLineEdit*>(QLatin1String(nome)); };
    Cmdtmrsequenza = pulsante("Cmdtmrsequenza");
    Cmdtmrsequenza->hide();
    connect(Cmdtmrsequenza, &QPushButton::clicked, this, &RigaConsole::Cmdtmrsequenza_Premuto);
    Cmdrefresh = pulsante("Cmdrefresh");
    connect(Cmdrefresh, &QPushButton::clicked, this, &RigaConsole::Cmdrefresh_Premuto);
    ResetAllarmi = pulsante("ResetAllarmi");
    cmdMEM = pulsante("cmdMEM");
    NumMem = campo("NumMem");
    EscRecZona = pulsante("EscRecZona");
    NumZona = campo("NumZona");
    AttDisOC = pulsante("AttDisOC");
    NumOC = campo("NumOC");
    AccON = pulsante("AccON");
    AccHO = pulsante("AccHO");
    AccAR = pulsante("AccAR");
    AccPE = pulsante("AccPE");
    AccOFF = pulsante("AccOFF");
    NumSett = campo("NumSett");
    NumSett->setMaxLength(2);
    AccON->setText(QStringLiteral("ON"));
    AccHO->setText(QStringLiteral("HO"));
    AccAR->setText(QStringLiteral("AR"));
    AccPE->setText(QStringLiteral("PE"));
    AccOFF->setText(QStringLiteral("OFF"));

    cmdblocco = Crea<QPushButton>(this, QStringLiteral("cmdblocco"));
    cmdSblocco = Crea<QPushButton>(this, QStringLiteral("cmdSblocco"));
    txtAccount = Crea<QLineEdit>(this, QStringLiteral("txtAccount"));
    txtAccount->setMaxLength(6);
    txtAccount->setEchoMode(QLineEdit::Password);
    ImpostaFigura(Cmdrefresh, QStringLiteral("ridisegna"));
    ImpostaFigura(ResetAllarmi, QStringLiteral("reset_allarmi"));
    ImpostaFigura(cmdMEM, QStringLiteral("memoria"));
    ImpostaFigura(cmdblocco, QStringLiteral("blocco"));
    ImpostaFigura(cmdSblocco, QStringLiteral("sblocco"));
}

void RigaConsole::Imposta_Testi() {
    EscRecZona->setText(Msg(140));
    AttDisOC->setText(Msg(141));
    Cmdrefresh->setToolTip(Msg(kMsgSuggerimentoRidisegna));
    ResetAllarmi->setToolTip(Msg(kMsgSuggerimentoResetAllarmi));
    cmdMEM->setToolTip(Msg(kMsgSuggerimentoMemoria));
    cmdblocco->setToolTip(Msg(kMsgSuggerimentoBlocco));
    cmdSblocco->setToolTip(Msg(kMsgSuggerimentoSblocco));
}

void RigaConsole::Disponi(const LayoutFinestra& l) {
    Posiziona(txtAccount, l.txtAccount);
    Posiziona(cmdSblocco, l.cmdSblocco);
    Posiziona(cmdblocco, l.cmdblocco);
    for (QPushButton* b : {cmdSblocco, cmdblocco}) AdattaFigura(b);
}

void RigaConsole::DisabilitaComandi() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmdSblocco, txtAccount, cmdblocco, Cmdrefresh, ResetAllarmi, cmdMEM, NumMem, EscRecZona, NumZona,
             AttDisOC, NumOC, AccON, AccHO, AccAR, AccPE, AccOFF, NumSett})
        w->setEnabled(false);
}

void RigaConsole::AbilitaResetAllarmi(bool abilitato) { ResetAllarmi->setEnabled(abilitato); }

void RigaConsole::ConsoleOnLine(bool resetAllarmi) {
    ResetAllarmi->setEnabled(resetAllarmi);
    cmdSblocco->setEnabled(false);
    txtAccount->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdblocco, EscRecZona, NumZona, AttDisOC, NumOC, AccON,
                                                      AccHO, AccAR, AccPE, AccOFF, NumSett})
        w->setEnabled(true);
    for (QLineEdit* campo : {NumMem, NumZona, NumOC}) campo->setText(QStringLiteral("1"));
    messaggi_.VisibileImgVisMess(false);
    messaggi_.VisibileImgInfo(false);
    messaggi_.VisibileImgAttesa(false);
}

void RigaConsole::ConsoleOffLine() {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSblocco, txtAccount, cmdblocco, ResetAllarmi,
                                                      EscRecZona, NumZona, AttDisOC, NumOC, AccON, AccHO,
                                                      AccAR, AccPE, AccOFF, NumSett, cmdMEM, NumMem})
        w->setEnabled(false);
    for (QLineEdit* campo : {NumMem, NumZona, NumOC}) campo->setText(QStringLiteral("1"));
}

void RigaConsole::VisibiliComandiX(bool visibili) {
    for (QWidget* w : std::initializer_list<QWidget*>{AccPE, cmdMEM, NumMem}) w->setVisible(visibili);
}

void RigaConsole::AbilitaComandiX() {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdMEM, NumMem, AccPE}) w->setEnabled(true);
}

void RigaConsole::MemoriaLetta() {
    NumMem->setText(QStringLiteral("1"));
    cmdMEM->setEnabled(true);
}

void RigaConsole::AbilitaCmdMEM() { cmdMEM->setEnabled(true); }

void RigaConsole::VisibileCmdtmrsequenza(bool visibile) { Cmdtmrsequenza->setVisible(visibile); }

void RigaConsole::AbilitaCmdrefresh(bool abilitato) { Cmdrefresh->setEnabled(abilitato); }
