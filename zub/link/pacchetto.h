#pragma once
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "zub/link/casella_richieste.h"

// Pacchetto, the frame on the wire: L (bytes after it, CRC included), 0x36,
// byte 2 (0 when sent), code, bytes 4..6, data, CRC high, CRC low. The CRC
// covers every byte before it.
inline constexpr uint8_t kSincronismoPacchetto = 0x36;
inline constexpr int kLunghezzaMinimaPacchetto = 8;  // L of a frame without data
inline constexpr int kPayloadMassimo = 255 - 4;      // L is one byte

// Frames a payload (code, bytes 4..6, data). Empty when the payload is empty
// or too long for the length byte; a payload shorter than 4 bytes is framed as it is.
std::vector<uint8_t> Componi_Pacchetto(std::span<const uint8_t> payload);

// The transmitter's framing of outmsg(1..lung_tx).
std::vector<uint8_t> Componi_Pacchetto(const CasellaRichieste& casella);

// Bytes as the trace writes them: two upper-case hex digits and a blank each.
QString Bytes_Esadecimali(std::span<const uint8_t> bytes);
