#pragma once

#include <string>

#include "panel_peer/bytes.h"
#include "panel_peer/peer_types.h"

namespace panel_peer {

// A short name for the log, without blanks: "TP_ASK_STATO_ZONE", "AGE_FINE_PACCHETTO",
// "ASK_STATO:5", "GET_STATO:1".
std::string DescribeFrame(Family family, Direction direction, const Bytes& frame);

// The L that a well-formed PC frame of this kind has, or 0 for a kind the peer does not know.
int ExpectedRequestLength(Family family, const Bytes& frame);

}  // namespace panel_peer
