// The command bar's click handler: the link buttons go to the panel link, the
// tool buttons to the window.
#include "zub/frame/ui/form1.h"
#include "zub/link/collegamento.h"

void Form1::SSCommand_Click(int Index) {
    // Every press first ends the wait for a command's confirmation; 0 and 4 are the link's.
    Link().SSCommand_Click(Index);
    SSCommand_Strumento(Index);
}
