#pragma once
#include <cstddef>
#include <cstdint>

// One event record of the panel's event memory, 18 bytes, each field one byte.
struct RecEvento {
    static constexpr std::size_t kDimensione = 18;

    uint8_t Ora = 0;
    uint8_t Minuti = 0;
    uint8_t Giorno = 0;
    uint8_t Mese = 0;
    uint8_t Anno = 0;
    uint8_t CodEvento = 0;
    uint8_t EvCod2 = 0;
    uint8_t ZpuH = 0;
    uint8_t ZpuL = 0;
    uint8_t Aux = 0;
    uint8_t Riservato[8] = {};
};

// Fields from kDimensione bytes, in record order.
RecEvento LeggiRecEvento(const uint8_t* byte);

// ZpuH * 256 + ZpuL + 1: 1 to 65,536.
uint32_t NumeroElemento(const RecEvento& rec);
// Only the nine low bits of the pair count: 1 to 512.
uint32_t NumeroElementoMascherato(const RecEvento& rec);
