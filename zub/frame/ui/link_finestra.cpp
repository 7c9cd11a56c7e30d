#include "link_finestra.h"

#include "zub/link/classic_link_paths.h"
#include "zub/link/collegamento.h"

LinkFinestra::LinkFinestra(VistaLink vista)
    : link_(std::make_unique<Collegamento>(vista)), classico_(std::make_unique<ClassicLinkPaths>(*link_)) {}

LinkFinestra::~LinkFinestra() {
    // The classic paths leave the link before it goes.
    classico_.reset();
}

void LinkFinestra::AzzeraStatoRicezione() {
    link_->Ricezione().reset();
    link_->Casella().comandoTP = TP_CMD_NOACTION;
    link_->Casella().lung_tx = 0;
}
