#include "avvio_attesa.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "zub/frame/zub_timer.h"

void AttesaSenzaEventi(int ms) {
    if (TempoZub::Manuale() || ms <= 0) return;
    QThread::msleep(static_cast<unsigned long>(ms));
}

void AttesaConEventi(int ms) {
    QCoreApplication::processEvents();
    if (TempoZub::Manuale()) {
        TempoZub::Avanza(ms);
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop ciclo;
    QTimer::singleShot(ms, &ciclo, &QEventLoop::quit);
    ciclo.exec();
}
