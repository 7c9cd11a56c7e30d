#include <QLabel>
#include <QPushButton>

#include "zub/frame/run_state.h"
#include "zub/frame/ui/form1.h"

// The fixed captions of the main window from the message table.
void Form1::Imposta_Testi_Form() {
    SSCommand[0]->setText(Msg(1));
    SSCommand[4]->setText(Msg(2));
    lblrele[0]->setText(Msg(6));
    lblsirene[0]->setText(Msg(7));
    EscRecZona->setText(Msg(140));
    AttDisOC->setText(Msg(141));
    SSPnGSM->setText(Msg(186));
    SSPnPSTN->setText(Msg(187));
    SSPnUscita_ASS_6->setText(Msg(188));
    SSCmdConfig[0]->setText(Msg(50));
    SSCmdConfig[1]->setText(Msg(107));
    SSCmdConfig[2]->setText(Msg(237));
    SSCmdConfig[3]->setText(Msg(275));
    SSCmdConfig[13]->setText(Msg(18));
}
