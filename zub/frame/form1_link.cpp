// What the frame needs of the panel link until the link is built: the command
// bar's link buttons and a logout that ends when its time-out runs out.
#include "zub/frame/form1.h"
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"

void Form1::SSCommand_Click(int Index) {
    if (Index == 0) OnLineStandIn();
    if (Index == 4) OffLineStandIn();
}

// The receive state and the request mailbox belong to the link.
void Form1::AzzeraStatoRicezione() {}

void Form1::OnLineStandIn() { ZUB_TRACE(QStringLiteral(" >> ON LINE : collegamento non disponibile")); }

void Form1::OffLineStandIn() {
    if (Dlogin != OKTAR_SET) return;
    AttesaLOGOUT = true;
    TmrLogout->setEnabled(true);
}

void Form1::TmrLogout_Timer() {
    AttesaLOGOUT = false;
    Dlogin = OKTAR_RST;
}
