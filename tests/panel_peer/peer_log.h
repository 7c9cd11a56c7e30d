#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "panel_peer/peer_types.h"

namespace panel_peer {

// Every frame both ways and the PC's violations. Written by the peer's thread, read by any thread.
class PeerLog {
public:
    void add(LogEntry entry);
    void addViolations(const Violations& more);

    std::vector<LogEntry> entries(std::size_t from = 0) const;
    std::size_t size() const;
    Violations violations() const;

    // The first entry at index `from` or later that matches; waits up to `timeout` for it.
    std::optional<LogEntry> waitFor(const std::function<bool(const LogEntry&)>& match,
                                    std::chrono::milliseconds timeout, std::size_t from = 0,
                                    std::size_t* index = nullptr) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<LogEntry> entries_;
    Violations violations_;
};

}  // namespace panel_peer
