#pragma once
#include <cstdint>
#include <span>

#include "rec_evento.h"

// What a row asks of one byte of the record.
enum class TipoCondizione : uint8_t { Qualsiasi, Uguale, Diverso, Intervallo };

struct Condizione {
    TipoCondizione tipo = TipoCondizione::Qualsiasi;
    uint8_t da = 0;  // the value (Uguale, Diverso) or the first of the range
    uint8_t a = 0;   // the last of the range
    bool Vale(uint8_t valore) const;
};

// The condition of event codes 5 and 6 on the pair ZpuH, ZpuL.
enum class Coppia255 : uint8_t { Libera, Entrambi, NonEntrambi };

// A placeholder that a row replaces; the value and its form follow the event code.
enum class Segnaposto : uint8_t {
    Nessuno,
    ZpuL,            // "%zpu_l"
    EvCod2,          // "%evCod2"
    Aux,             // "%aux", Aux + 1
    AuxSenzaPiuUno,  // "%aux", Aux itself
    Zpu,             // "%zpu"
    ZpuEmg,          // "%zpu_emg"
};

struct RigaEvento {
    uint8_t codEvento;
    Condizione evCod2, zpuH, zpuL, aux;
    Coppia255 coppia;
    uint16_t messaggio;         // for the first EvCod2 of a range
    uint8_t passo;              // added to the message for each EvCod2 further into the range
    Segnaposto primo, secondo;  // replaced in this order

    bool Corrisponde(const RecEvento& rec) const;
    int Messaggio(const RecEvento& rec) const;
};

std::span<const RigaEvento> TabellaEventi();

// The event codes that have rows; others are shown raw.
bool CodiceInTabella(uint8_t codEvento);

// The one row of the record's event code that the record meets, or nullptr.
const RigaEvento* TrovaRigaEvento(const RecEvento& rec);
