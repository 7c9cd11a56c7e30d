#pragma once
#include <memory>

#include "zub/link/vista_link.h"

class Collegamento;
class ServiziConsoleMinimi;
class ServiziMappaMinimi;

// The panel link as the main window owns it: the link and what is built beside it.
class LinkFinestra {
public:
    explicit LinkFinestra(VistaLink vista);
    ~LinkFinestra();
    LinkFinestra(const LinkFinestra&) = delete;
    LinkFinestra& operator=(const LinkFinestra&) = delete;

    Collegamento& Link() { return *link_; }

    // The receive machine and the mailbox start clean.
    void AzzeraStatoRicezione();

private:
    std::unique_ptr<Collegamento> link_;
    std::unique_ptr<ServiziMappaMinimi> mappa_;
    std::unique_ptr<ServiziConsoleMinimi> console_;
};
