#include "common/ui/segnale_acustico.h"

#include <QApplication>
#include <atomic>

namespace {
std::atomic<long> emessi{0};
}

void Beep() {
    ++emessi;
    QApplication::beep();
}

long BeepEmessi() { return emessi.load(); }
