#pragma once

// The waits of the receive handlers and of the protocol X session that differ
// between the serial line and the socket, in ms unless a count.
struct TempiTrasporto {
    int primaAttesaAssestamento;   // before the settle loop's first count
    int passoAssestamento;         // one step of the settle loop
    int passoAssestamentoMemoria;  // the same while the event memory is read
    int conteggiStabili;           // unchanged counts that end the settle loop
    int conteggiStabiliMemoria;    // the same while the event memory is read
    int attesaPassoPoll;           // at the start of every poll step; 0 none
    int attesaFineRisposta;        // after a reply burst, events running first; 0 none
};
