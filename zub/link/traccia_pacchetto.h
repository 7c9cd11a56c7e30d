#pragma once
#include <QString>
#include <cstdint>
#include <span>

// A written frame as the trace shows it: two upper-case hex digits and a blank
// per byte. A login frame of either family carries the connection code, so its
// six code bytes and the CRC computed over them are shown as "**".
QString Traccia_Pacchetto_Inviato(std::span<const uint8_t> txmsg);

// True for a login frame (classic SET_COMANDO with SEL_LOGIN, or the protocol X login).
bool Pacchetto_Di_Login(std::span<const uint8_t> txmsg);
