#pragma once
#include <QString>
#include <cstdint>
#include <span>

// A written frame as the trace shows it, two upper-case hex digits and a blank
// per byte. In a login frame of either family the six code digits and the CRC
// (which would give the code away) are written "**".
QString BytesTracciaInviati(std::span<const uint8_t> frame);
