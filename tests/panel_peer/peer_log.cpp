#include "panel_peer/peer_log.h"

namespace panel_peer {

void PeerLog::add(LogEntry entry) {
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
    }
    changed_.notify_all();
}

void PeerLog::addViolations(const Violations& more) {
    std::lock_guard lock(mutex_);
    violations_.badCrc += more.badCrc;
    violations_.badSync += more.badSync;
    violations_.badByte2 += more.badByte2;
    violations_.badLength += more.badLength;
}

std::vector<LogEntry> PeerLog::entries(std::size_t from) const {
    std::lock_guard lock(mutex_);
    if (from >= entries_.size()) return {};
    return {entries_.begin() + static_cast<std::ptrdiff_t>(from), entries_.end()};
}

std::size_t PeerLog::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

Violations PeerLog::violations() const {
    std::lock_guard lock(mutex_);
    return violations_;
}

std::optional<LogEntry> PeerLog::waitFor(const std::function<bool(const LogEntry&)>& match,
                                         std::chrono::milliseconds timeout, std::size_t from,
                                         std::size_t* index) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(mutex_);
    std::size_t next = from;
    for (;;) {
        for (; next < entries_.size(); ++next) {
            if (match(entries_[next])) {
                if (index) *index = next;
                return entries_[next];
            }
        }
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout && next >= entries_.size())
            return std::nullopt;
    }
}

}  // namespace panel_peer
