#pragma once
#include <memory>

#include "zub/link/vista_link.h"
#include "zub/maps/vista_catena.h"

class Collegamento;
class QObject;
class ServiziConsoleMinimi;
class ServiziMappa;
class VistaPassaggio;

// The panel link as the main window owns it: the link and what is built beside
// it, the map display over the window's map pictures and the console.
class LinkFinestra {
public:
    // The map display's timers are children of finestra, which outlives them.
    LinkFinestra(VistaLink vista, VistaPassaggio& passaggio, VistaCatena catena, QObject* finestra);
    ~LinkFinestra();
    LinkFinestra(const LinkFinestra&) = delete;
    LinkFinestra& operator=(const LinkFinestra&) = delete;

    Collegamento& Link() { return *link_; }
    ServiziMappa& Mappa() { return *mappa_; }
    ServiziConsoleMinimi& Console() { return *console_; }

    // The receive machine and the mailbox start clean.
    void AzzeraStatoRicezione();

private:
    std::unique_ptr<Collegamento> link_;
    std::unique_ptr<ServiziMappa> mappa_;
    std::unique_ptr<ServiziConsoleMinimi> console_;
};
