#include "panel_peer/classic_messages.h"

namespace panel_peer::classic {

Bytes Idle() { return {kGetInfo, 0, kSelIdle, 0}; }

Bytes Offer(OfferMode mode) {
    switch (mode) {
        case OfferMode::Multi:
            return {kGetInfo, 0, kSelProtVers, 0, 0xFF, 0xFF, 0x01, 0x00, 0x01, 0x01};
        case OfferMode::No11:
            return {kGetInfo, 0, kSelProtVers, 0, 0x0B, 0x01};
        case OfferMode::Single11:
        default:
            return {kGetInfo, 0, kSelProtVers, 0, 0x01, 0x01};
    }
}

Bytes LoginAccepted(std::uint8_t user) { return {kGetStato, 0, kSelLogin, 0, user}; }
Bytes LoginRefused() { return {kGetError, 0, kSelLogin, 0}; }

namespace {

// Bit b of data byte k stands for element 8k + b + 1.
Bytes Bitmap(std::uint8_t selector, int count, auto isSet) {
    Bytes m{kGetStato, 0, selector, kBitmap};
    for (int n = 1; n <= count; ++n) {
        if ((n - 1) % 8 == 0) m.push_back(0);
        if (isSet(n)) m.back() |= static_cast<std::uint8_t>(1 << ((n - 1) % 8));
    }
    return m;
}

Bytes ZoneBitmap(const PanelState& s, std::uint8_t selector, int bit) {
    return Bitmap(selector, 88, [&](int z) { return (s.zoneStatus[z] >> bit & 1) != 0; });
}

}  // namespace

Bytes StateMessage(const PanelState& s, std::uint8_t selector) {
    switch (selector) {
        case kSelZones:
            return ZoneBitmap(s, selector, 0);
        case kSelTamper:
            return ZoneBitmap(s, selector, 1);
        case kSelBypass:
            return ZoneBitmap(s, selector, 2);
        case kSelBattery:
            return ZoneBitmap(s, selector, 4);
        case kSelOutputs:
            return Bitmap(selector, 40, [&](int o) { return s.outputs[o] != 0; });
        case kSelSectors: {
            Bytes m{kGetStato, 0, kSelSectors, 0};
            for (int i = 0; i < 5; ++i) {
                m.push_back(static_cast<std::uint8_t>(i));
                m.push_back(s.classicSectors[i + 1]);
            }
            return m;
        }
        case kSelRelays:
        case kSelSirens: {
            // Relay m is bit m - 1, siren m is bit m.
            std::uint8_t bits = 0;
            for (int n = 1; n <= 5; ++n) {
                if (selector == kSelRelays && s.relays[n]) bits |= static_cast<std::uint8_t>(1 << (n - 1));
                if (selector == kSelSirens && s.sirens[n]) bits |= static_cast<std::uint8_t>(1 << n);
            }
            return {kGetStato, 0, selector, kBitmap, bits};
        }
        case kSelTamperOutput:
            return {kGetStato, 0, selector, kBitmap, static_cast<std::uint8_t>(s.tamperOutput ? 0x02 : 0x00)};
        default:
            return {};
    }
}

Bytes ListMessage(std::uint8_t selector, std::uint8_t coding, std::uint8_t wireNumber) {
    return {kGetStato, 0, selector, coding, wireNumber};
}

Bytes SectorPair(std::uint8_t index, std::uint8_t state) {
    return {kGetStato, 0, kSelSectors, 0, index, state};
}

Bytes Refusal(std::uint8_t selector, std::uint8_t d1) { return {kGetError, 0, selector, 0, d1}; }

Bytes ArmingRefusal(std::uint8_t group, std::uint8_t reason) {
    return {kGetError, 0, kSelSectors, 0, group, reason};
}

}  // namespace panel_peer::classic
