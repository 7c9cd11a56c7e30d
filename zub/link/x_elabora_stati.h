#pragma once
#include <cstdint>
#include <span>

#include "zub/link/contesto_parser_x.h"
#include "zub/link/messaggio_rx.h"

// The panel's protocol version, as the version reply left it.
struct VersioneProtocolloX {
    int16_t Num_XProt_Vers = 0;      // high * 1000 + low
    bool Ask_Byte_Zone_ADD = false;  // version 1000 or more: the poll asks the additional zone states
};

// Protocol X status replies into the state tables. Records are taken whole:
// a record cut short by the reply's end and a record whose number lies
// outside its table are left out.
void X_elabora_SysVersion(const MessaggioRx& msg, VersioneProtocolloX& versione);
void X_elabora_zone(const MessaggioRx& msg, ContestoParserX& ctx);
void X_elabora_zone_add(const MessaggioRx& msg, ContestoParserX& ctx);
void X_elabora_OC(const MessaggioRx& msg, ContestoParserX& ctx);
// settoriAbilitati: the configured sectors, in the customer's order.
void X_elabora_SETT(const MessaggioRx& msg, ContestoParserX& ctx, std::span<const uint8_t> settoriAbilitati);
