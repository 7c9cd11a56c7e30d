#pragma once

#include <map>
#include <optional>

#include "panel_peer/peer_types.h"

namespace panel_peer {

// The faults switched on, one slot per kind (per command for the command faults).
// Used on the peer's thread only.
class FaultSet {
public:
    void set(const Fault& fault);
    bool active(FaultKind kind, CommandKind command = CommandKind::Bypass) const;
    // The fault, if on; a one-shot fault is used up by taking it.
    std::optional<Fault> take(FaultKind kind, CommandKind command = CommandKind::Bypass);
    // The fault, if on, left in place.
    const Fault* peek(FaultKind kind) const;

private:
    static int key(FaultKind kind, CommandKind command);
    std::map<int, Fault> slots_;
};

}  // namespace panel_peer
