#include "panel_peer/timer_queue.h"

namespace panel_peer {

int TimerQueue::addAt(Clock::time_point due, std::function<void()> run) {
    const int id = nextId_++;
    timers_.emplace(due, Entry{id, std::move(run)});
    return id;
}

void TimerQueue::cancel(int id) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->second.id == id) {
            timers_.erase(it);
            return;
        }
    }
}

int TimerQueue::msUntilNext(Clock::time_point now) const {
    if (timers_.empty()) return -1;
    const auto wait = timers_.begin()->first - now;
    if (wait <= Clock::duration::zero()) return 0;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
    return static_cast<int>((us + 999) / 1000);
}

void TimerQueue::runDue(Clock::time_point now) {
    while (!timers_.empty() && timers_.begin()->first <= now) {
        auto run = std::move(timers_.begin()->second.run);
        timers_.erase(timers_.begin());
        run();
    }
}

}  // namespace panel_peer
