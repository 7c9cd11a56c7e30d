#include "cornice_finestra.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "zub/frame/ui/form_helpers.h"

QMargins MarginiCornice(const QWidget* finestra) {
    const QRect esterno = finestra->frameGeometry();
    const QRect interno = finestra->geometry();
    return QMargins(interno.left() - esterno.left(), interno.top() - esterno.top(),
                    esterno.right() - interno.right(), esterno.bottom() - interno.bottom());
}

CorniceFinestra::CorniceFinestra(QWidget* finestra, Ridimensiona ridimensiona)
    : QObject(finestra), finestra_(finestra), ridimensiona_(std::move(ridimensiona)) {
    finestra_->installEventFilter(this);
}

void CorniceFinestra::ImpostaDimensioniEsterne(QSize esterne) {
    margini_ = MarginiCornice(finestra_);
    const QSize cornice(margini_.left() + margini_.right(), margini_.top() + margini_.bottom());
    ridimensiona_((esterne - cornice).expandedTo(QSize(1, 1)));
}

void CorniceFinestra::Centra() {
    margini_ = MarginiCornice(finestra_);
    Centra_Form(finestra_);
    // Before the manager's frame the outer size is the client size: centred again by the frame.
    daCentrare_ = margini_.isNull();
}

bool CorniceFinestra::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == finestra_) {
        switch (evento->type()) {
            case QEvent::Show:
                SeguiCornice();
                // Some managers draw the frame only after the window is on screen.
                QTimer::singleShot(50, this, &CorniceFinestra::SeguiCornice);
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange:
                SeguiCornice();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(oggetto, evento);
}

void CorniceFinestra::SeguiCornice() {
    if (!finestra_->isVisible() || finestra_->isMinimized() || finestra_->isMaximized()) return;
    const QMargins nuovi = MarginiCornice(finestra_);
    if (nuovi == margini_) return;
    const QMargins vecchi = margini_;
    margini_ = nuovi;
    const QSize esterne =
        finestra_->size() + QSize(vecchi.left() + vecchi.right(), vecchi.top() + vecchi.bottom());
    ImpostaDimensioniEsterne(esterne);
    if (daCentrare_ && !nuovi.isNull()) {
        daCentrare_ = false;
        Centra_Form(finestra_);
    }
}
