#pragma once

class CatenaMappe;
class Collegamento;
class VistaComandi;
class ZubTimer;
struct StatoConsole;
struct StatoMappe;

// What the console's handlers work on: the link with its request and message
// line, the console's own state, the window's controls, the state the map
// passes share, the map chain (may be absent) and the lock's countdown.
struct ContestoConsole {
    Collegamento& link;
    StatoConsole& console;
    VistaComandi& comandi;
    StatoMappe& mappe;
    CatenaMappe* catena;
    ZubTimer& TmrBloccoTastiera;
};
