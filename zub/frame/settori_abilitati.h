#pragma once
#include "zub/frame/sito_cliente.h"

// NumSettoriAbilitati and ElencoSettoriAbilitati from the customer's sector bitmap.
void Calcola_Settori_Abilitati(const Dati_Cliente& cliente, StatoCliente& stato);

// UsoTCP, UsoDNS and StrIP_KOVRA: how the link reaches the IP module.
void Imposta_Collegamento_IP(const Dati_Cliente& cliente, StatoCliente& stato);
