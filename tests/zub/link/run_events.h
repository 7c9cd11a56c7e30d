#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>

// Runs the event loop until the condition holds or ms milliseconds have passed.
template <typename Condition>
bool RunEventsUntil(Condition done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

// Runs the event loop for ms milliseconds.
inline void RunEventsFor(int ms) {
    RunEventsUntil([] { return false; }, ms);
}
