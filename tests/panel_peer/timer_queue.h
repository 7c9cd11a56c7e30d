#pragma once

#include <chrono>
#include <functional>
#include <map>

namespace panel_peer {

// One-shot timers of the peer's poll loop. Timers due at the same moment run in the order they were added.
class TimerQueue {
public:
    using Clock = std::chrono::steady_clock;

    int addAt(Clock::time_point due, std::function<void()> run);
    int add(int delayMs, std::function<void()> run) {
        return addAt(Clock::now() + std::chrono::milliseconds(delayMs), std::move(run));
    }
    void cancel(int id);
    void clear() { timers_.clear(); }

    // Milliseconds until the next timer is due (rounded up), or -1 when none is set.
    int msUntilNext(Clock::time_point now) const;
    // Runs every timer due by `now`, including those that due timers add.
    void runDue(Clock::time_point now);

private:
    struct Entry {
        int id;
        std::function<void()> run;
    };
    std::multimap<Clock::time_point, Entry> timers_;
    int nextId_ = 1;
};

}  // namespace panel_peer
