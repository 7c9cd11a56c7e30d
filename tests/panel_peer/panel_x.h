#pragma once

#include <cstdint>
#include <vector>

#include "panel_peer/bytes.h"
#include "panel_peer/fault_set.h"
#include "panel_peer/peer_types.h"

namespace panel_peer {

// The protocol X panel: answers each request frame with one reply burst, whatever came before.
// Pure logic on the peer's thread; the engine does the timing and the writing.
class PanelX {
public:
    PanelX(PanelState& state, FaultSet& faults) : state_(state), faults_(faults) {}

    // The frames of the burst that answers a sound request: reply frames, then the end frame.
    // Empty when the panel says nothing.
    std::vector<Bytes> answer(const Bytes& request);

    // AGE_LOGIN result 1, sent on the panel's own: the session is over.
    std::vector<Bytes> endSession();

    // The request carries a session byte other than the one the panel expects.
    bool sessionMismatch(const Bytes& request) const;

    void linkDropped() { state_.loggedIn = false; }

private:
    struct Reply {
        std::uint8_t code = 0;
        std::uint8_t session = 0;
        std::vector<Bytes> chunks;  // data of each reply frame; none for an empty reply
    };

    std::vector<Bytes> finish(Reply reply, std::uint8_t requestSession);
    Reply records(std::uint8_t code, const std::vector<Bytes>& records, std::size_t perFrame);
    std::vector<Bytes> login(const Bytes& request);
    std::vector<Bytes> logout(std::uint8_t requestSession);
    std::vector<Bytes> bypass(const Bytes& request);
    std::vector<Bytes> output(const Bytes& request);
    std::vector<Bytes> arming(const Bytes& request);
    std::vector<Bytes> memory(const Bytes& request);
    std::vector<Bytes> endOnly(std::uint8_t requestSession) { return finish(Reply{}, requestSession); }

    PanelState& state_;
    FaultSet& faults_;
};

}  // namespace panel_peer
