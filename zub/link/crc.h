#pragma once
#include <cstdint>
#include <span>

// Feeds one byte into the frame CRC register (polynomial 0x1021, message bits
// shifted into bit 0, no reflection, no final XOR); stores and returns the result.
uint16_t Calcola_CRC(uint16_t& crc, uint8_t data);

// The CRC of a whole block, register preset to 0xFFFF.
uint16_t CalcolaCrcBlocco(std::span<const uint8_t> bytes);
