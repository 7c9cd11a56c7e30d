#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <functional>

// Runs the event loop until the condition holds or the time is up.
inline bool AspettaFinche(const std::function<bool()>& condizione, int ms) {
    QDeadlineTimer fine(ms);
    while (!condizione()) {
        if (fine.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}
