#include "zub/frame/ui/lampeggio_finestra.h"

#include <QApplication>

namespace {
Lampeggio& Sostituto() {
    static Lampeggio lampeggio;
    return lampeggio;
}
}  // namespace

// Half a second of attention per call: a call every second blinks.
void LampeggiaFinestra(QWidget* finestra) {
    if (Sostituto())
        Sostituto()(finestra);
    else
        QApplication::alert(finestra, 500);
}

void ImpostaLampeggio(Lampeggio lampeggio) { Sostituto() = std::move(lampeggio); }
