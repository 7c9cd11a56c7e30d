#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "zub/frame/zub_timer.h"

// Runs the event loop and moves the manual clock on with real time, until the
// condition holds (true) or ms milliseconds have passed (false).
template <typename Condizione>
bool AttendiConTempoReale(Condizione fatto, int ms) {
    QElapsedTimer reale;
    reale.start();
    qint64 mosso = 0;
    while (!fatto()) {
        if (reale.elapsed() > ms) return false;
        QCoreApplication::processEvents();
        QThread::usleep(200);
        const qint64 ora = reale.elapsed();
        if (ora > mosso) {
            TempoZub::Avanza(ora - mosso);
            mosso = ora;
        }
    }
    return true;
}
