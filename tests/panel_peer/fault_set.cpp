#include "panel_peer/fault_set.h"

namespace panel_peer {

int FaultSet::key(FaultKind kind, CommandKind command) {
    const bool perCommand = kind == FaultKind::IgnoreCommand || kind == FaultKind::RefuseNext;
    return static_cast<int>(kind) * 4 + (perCommand ? static_cast<int>(command) : 0);
}

void FaultSet::set(const Fault& fault) {
    const int k = key(fault.kind, fault.command);
    if (fault.mode == FaultMode::Off)
        slots_.erase(k);
    else
        slots_[k] = fault;
}

bool FaultSet::active(FaultKind kind, CommandKind command) const {
    return slots_.count(key(kind, command)) != 0;
}

std::optional<Fault> FaultSet::take(FaultKind kind, CommandKind command) {
    auto it = slots_.find(key(kind, command));
    if (it == slots_.end()) return std::nullopt;
    Fault fault = it->second;
    if (fault.mode == FaultMode::Once) slots_.erase(it);
    return fault;
}

const Fault* FaultSet::peek(FaultKind kind) const {
    auto it = slots_.find(key(kind, CommandKind::Bypass));
    return it == slots_.end() ? nullptr : &it->second;
}

}  // namespace panel_peer
