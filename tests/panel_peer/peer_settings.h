#pragma once

#include <string>

#include "panel_peer/peer_types.h"

namespace panel_peer {

// Settings by name, as the executable's command line ("--zones 20") and its "set" command give them.
// The panel's: code, session, session-step, version (hi.lo), zones, outputs, sectors (1,2,12),
// mem-count, refuse-result, byte5, byte6 (of the reply frames), logout-mode (end|login1|silent),
// unknown-silent, user, assoc-sectors (hex or none), offer-mode (single11|multi|no11), offer-every.
bool ApplyPanelSetting(PanelState& state, const std::string& name, const std::string& value,
                       std::string& error);

// Also those fixed at start: family (x|classic), transport (tcp|pty), pty-link, response-delay,
// start-delay, answer-timeout, gap, hangup-check, stale-frame (ms), second-client (close|refuse),
// reset-on-hangup (0|1).
bool ApplyStartSetting(Options& options, const std::string& name, const std::string& value,
                       std::string& error);

}  // namespace panel_peer
