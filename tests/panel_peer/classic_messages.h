#pragma once

#include <cstdint>

#include "panel_peer/bytes.h"
#include "panel_peer/peer_types.h"

namespace panel_peer::classic {

// Message classes and selectors (frame bytes 3 and 5).
constexpr std::uint8_t kGetStato = 1;
constexpr std::uint8_t kSetComando = 2;
constexpr std::uint8_t kGetError = 3;
constexpr std::uint8_t kAskStato = 6;
constexpr std::uint8_t kGetInfo = 7;

constexpr std::uint8_t kSelIdle = 0;
constexpr std::uint8_t kSelProtVers = 1;
constexpr std::uint8_t kSelZones = 1;
constexpr std::uint8_t kSelTamper = 2;
constexpr std::uint8_t kSelBypass = 3;
constexpr std::uint8_t kSelBattery = 4;
constexpr std::uint8_t kSelSectors = 5;
constexpr std::uint8_t kSelOutputs = 6;
constexpr std::uint8_t kSelRelays = 7;
constexpr std::uint8_t kSelSirens = 8;
constexpr std::uint8_t kSelTamperOutput = 9;
constexpr std::uint8_t kSelLogin = 20;

constexpr std::uint8_t kBitmap = 4;
constexpr std::uint8_t kListReset = 6;
constexpr std::uint8_t kListSet = 8;

// Whole messages from the class byte on, ready for BuildFrame.
Bytes Idle();
Bytes Offer(OfferMode mode);
Bytes LoginAccepted(std::uint8_t user);
Bytes LoginRefused();
// GET_STATO of a selector with the full state: bitmaps for zones and outputs, pairs for sectors.
// An unknown selector gives an empty message.
Bytes StateMessage(const PanelState& state, std::uint8_t selector);
// GET_STATO carrying one listed element (wire number from 0) in the coding of the command.
Bytes ListMessage(std::uint8_t selector, std::uint8_t coding, std::uint8_t wireNumber);
// GET_STATO with the one sector pair (index from 0, state).
Bytes SectorPair(std::uint8_t index, std::uint8_t state);
Bytes Refusal(std::uint8_t selector, std::uint8_t d1);
Bytes ArmingRefusal(std::uint8_t group, std::uint8_t reason);

}  // namespace panel_peer::classic
