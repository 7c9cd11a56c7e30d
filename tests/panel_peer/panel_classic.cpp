#include "panel_peer/panel_classic.h"

#include "panel_peer/classic_messages.h"

namespace panel_peer {

using namespace classic;

Bytes PanelClassic::offer() {
    state_.messagesSinceOffer = 0;
    return Offer(state_.offerMode);
}

Bytes PanelClassic::opening() { return state_.classicLoggedIn ? afterIdle() : offer(); }

Bytes PanelClassic::afterIdle() {
    if (state_.classicLoggedIn) {
        if (state_.classicQueue.empty()) return Idle();
        ClassicQueued q = std::move(state_.classicQueue.front());
        state_.classicQueue.pop_front();
        if (q.stateSelector == 0) return q.payload;
        Bytes m = StateMessage(state_, static_cast<std::uint8_t>(q.stateSelector));
        return m.empty() ? Idle() : m;
    }
    if (++state_.messagesSinceOffer >= state_.offerEvery) return offer();
    return Idle();
}

Bytes PanelClassic::next(const Bytes& answer) {
    if (answer.size() < 9) return afterIdle();
    const std::uint8_t cls = answer[3];
    const std::uint8_t selector = answer[5];
    const std::uint8_t coding = answer[6];
    const Bytes data(answer.begin() + 7, answer.end() - 2);

    if (cls == kGetInfo && selector == kSelProtVers) return Offer(OfferMode::Single11);
    if (cls == kAskStato) {
        Bytes m = StateMessage(state_, selector);
        return m.empty() ? afterIdle() : m;
    }
    if (cls == kSetComando) {
        switch (selector) {
            case kSelLogin:
                return login(data);
            case kSelBypass:
            case kSelOutputs:
                return bypassOrOutput(selector, coding, data);
            case kSelSectors:
                return arming(data);
            default:
                break;
        }
    }
    return afterIdle();
}

Bytes PanelClassic::login(const Bytes& data) {
    if (data.size() < 7) {
        state_.classicLoggedIn = false;
        return LoginRefused();
    }
    bool codeMatches = true;
    bool allZero = true;
    for (std::size_t i = 0; i < 6; ++i) {
        const char c = i < state_.code.size() ? state_.code[i] : '\0';
        const std::uint8_t digit = c >= '0' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : 0;
        codeMatches = codeMatches && data[i] == digit;
        allZero = allZero && data[i] == 0;
    }
    allZero = allZero && data[6] == 0;
    // A panel whose code is 000000 takes the logout for a login: the two frames are the same.
    if (codeMatches && (!state_.assocSectors || data[6] == *state_.assocSectors)) {
        state_.classicLoggedIn = true;
        return LoginAccepted(state_.userNumber);
    }
    state_.classicLoggedIn = false;
    if (allZero) return offer();
    return LoginRefused();
}

Bytes PanelClassic::bypassOrOutput(std::uint8_t selector, std::uint8_t coding, const Bytes& data) {
    const CommandKind kind = selector == kSelBypass ? CommandKind::Bypass : CommandKind::Output;
    if (data.empty()) return StateMessage(state_, selector);
    const std::uint8_t wire = data[0];
    if (faults_.take(FaultKind::RefuseNext, kind)) return Refusal(selector, wire);
    if (faults_.take(FaultKind::IgnoreCommand, kind) || (coding != kListSet && coding != kListReset))
        return StateMessage(state_, selector);
    const bool set = coding == kListSet;
    const int n = wire + 1;
    if (kind == CommandKind::Bypass) {
        if (set)
            state_.zoneStatus[n] |= 0x04;
        else
            state_.zoneStatus[n] &= static_cast<std::uint8_t>(~0x04);
    } else if (n <= 250) {
        state_.outputs[n] = set ? 1 : 0;
    }
    return ListMessage(selector, coding, wire);
}

Bytes PanelClassic::arming(const Bytes& data) {
    if (data.size() < 2) return StateMessage(state_, kSelSectors);
    const std::uint8_t group = data[0];
    const std::uint8_t mode = data[1];
    if (auto refusal = faults_.take(FaultKind::RefuseNext, CommandKind::Arming))
        return ArmingRefusal(group, static_cast<std::uint8_t>(refusal->value));
    if (faults_.take(FaultKind::IgnoreCommand, CommandKind::Arming) || group < 1 || group > 5)
        return StateMessage(state_, kSelSectors);
    state_.classicSectors[group] = mode;
    return SectorPair(static_cast<std::uint8_t>(group - 1), mode);
}

}  // namespace panel_peer
