#include "sito_cliente.h"

SitoCliente::SitoCliente()
    : ElencoZone(kMaxZone + 1),
      ElencoUscite(kMaxUscite + 1),
      ElencoTelecamere(kMaxTelecamere + 1),
      ElencoPuntiAccesso(kMaxPuntiAccesso + 1),
      MessaggiZone(kMaxZone + 1),
      ElencoTelecamereExtra(kMaxTelecamere + 1) {}

SitoCliente& Cliente() {
    static SitoCliente sito;
    return sito;
}

StatoCliente& ClienteStato() {
    static StatoCliente stato;
    return stato;
}
