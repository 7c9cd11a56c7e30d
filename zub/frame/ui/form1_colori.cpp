#include "form1_colori.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace {
bool Pulsante(const QWidget* w) { return qobject_cast<const QAbstractButton*>(w) != nullptr; }
}  // namespace

void ImpostaColoreSfondo(QWidget* w, const QColor& colore) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(Pulsante(w) ? QPalette::Button : QPalette::Window, colore);
    w->setPalette(p);
    if (!Pulsante(w)) w->setAutoFillBackground(true);
}

void ImpostaColoreTesto(QWidget* w, const QColor& colore) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(Pulsante(w) ? QPalette::ButtonText : QPalette::WindowText, colore);
    w->setPalette(p);
}

QColor ColoreSfondo(const QWidget* w) {
    return w ? w->palette().color(Pulsante(w) ? QPalette::Button : QPalette::Window) : QColor();
}

QColor ColoreTesto(const QWidget* w) {
    return w ? w->palette().color(Pulsante(w) ? QPalette::ButtonText : QPalette::WindowText) : QColor();
}

// A label on button face shows it as its background, as a lamp that is off.
void ColoreFacciaPulsante(QWidget* w) {
    if (!w) return;
    const QColor faccia = QApplication::palette(w).color(QPalette::Button);
    if (!Pulsante(w)) {
        CambiaColoreSfondo(w, faccia);
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::Button, faccia);
    w->setPalette(p);
}

void CambiaColoreSfondo(QWidget* w, const QColor& colore) {
    if (!w) return;
    if (ColoreSfondo(w) == colore && (Pulsante(w) || w->autoFillBackground())) return;
    ImpostaColoreSfondo(w, colore);
}
