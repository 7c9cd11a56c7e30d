#pragma once
#include <cstdint>

#include "zub/link/stato_tabelle.h"

// What the protocol X status parsers change besides the tables: the refresh
// flags and the confirmation of a pending operator command. The session owns
// the values; the parsers see them through these references.
struct ContestoParserX {
    StatoTabelle& tabelle;
    bool& Aggiorna_Mappa;
    bool& AttivaClearScreen;
    const bool& EseguitoComandoManuale;  // a command waits for its confirmation
    uint8_t& comandoTPX;                 // its kind; 0 once confirmed
    bool& ArrivataRispostaComandoManuale;

    // A change of the kind the pending command asked for confirms it.
    void Conferma(uint8_t tipoComando) {
        if (EseguitoComandoManuale && comandoTPX == tipoComando) {
            comandoTPX = 0;
            ArrivataRispostaComandoManuale = true;
        }
    }
};
