#include "link_finestra.h"

#include "zub/console/servizi_console_minimi.h"
#include "zub/link/collegamento.h"
#include "zub/maps/servizi_mappa_minimi.h"

LinkFinestra::LinkFinestra(VistaLink vista)
    : link_(std::make_unique<Collegamento>(vista)),
      mappa_(std::make_unique<ServiziMappaMinimi>(*link_)),
      console_(std::make_unique<ServiziConsoleMinimi>(*link_)) {
    link_->ImpostaServiziMappa(mappa_.get());
    link_->ImpostaServiziConsole(console_.get());
}

LinkFinestra::~LinkFinestra() {
    // What stands beside the link leaves it before it goes.
    link_->ImpostaServiziConsole(nullptr);
    link_->ImpostaServiziMappa(nullptr);
    console_.reset();
    mappa_.reset();
}

void LinkFinestra::AzzeraStatoRicezione() {
    link_->Ricezione().reset();
    link_->Casella().comandoTP = TP_CMD_NOACTION;
    link_->Casella().lung_tx = 0;
}
