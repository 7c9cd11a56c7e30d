#pragma once
#include <QPoint>

// What the operator console keeps between its handlers.
struct StatoConsole {
    // Seconds left before the console locks itself; above 0 it is unlocked.
    int TempoBloccoTastiera = 15;
    // One-second ticks before the memory-read button comes back.
    int ContatoreRipristinoTastoMEM = 0;
    // The field the keypad feeds: 0 txtAccount, 1 NumSett, 2 NumOC, 3 NumZona, 4 NumMem.
    int DestinazioneTastierino = 0;
    // ENTER was pressed since the last unlock attempt, which then leaves the keypad closed.
    bool TastierinoInUso = false;
    // The arming popup is opened for a map access point, clicked with the
    // pointer at PosizioneCursore (screen pixels).
    bool ChiamataDaMappaPA = false;
    QPoint PosizioneCursore;
};
