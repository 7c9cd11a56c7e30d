#pragma once

#include "panel_peer/bytes.h"
#include "panel_peer/fault_set.h"
#include "panel_peer/peer_types.h"

namespace panel_peer {

// The classic panel's side of the conversation: which message follows the PC's answer.
// Pure logic on the peer's thread; the engine keeps the one-message-outstanding rule and the timing.
class PanelClassic {
public:
    PanelClassic(PanelState& state, FaultSet& faults) : state_(state), faults_(faults) {}

    // The message that opens a link (a version offer), or, with the session kept over a hang-up,
    // the next message of the logged-in panel.
    Bytes opening();

    // The next message after the PC's answer (a sound frame).
    Bytes next(const Bytes& answer);

    void linkDropped() { state_.classicLoggedIn = false; }

private:
    Bytes afterIdle();
    Bytes offer();
    Bytes login(const Bytes& data);
    Bytes bypassOrOutput(std::uint8_t selector, std::uint8_t coding, const Bytes& data);
    Bytes arming(const Bytes& data);

    PanelState& state_;
    FaultSet& faults_;
};

}  // namespace panel_peer
