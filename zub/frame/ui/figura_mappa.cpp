#include "figura_mappa.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "zub/frame/layout_twip.h"

namespace {

QImage StratoVuoto(QSize dimensioni) {
    QImage strato(dimensioni.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    strato.fill(Qt::transparent);
    return strato;
}

int Tasto(Qt::MouseButton tasto) { return tasto == Qt::RightButton ? 2 : 1; }

float Twip(double pixel) { return float(pixel * kTwipPerPixel); }

}  // namespace

FiguraMappa::FiguraMappa(QWidget* parent) : QLabel(parent), segni_(StratoVuoto(size())) {
    setAcceptDrops(true);
}

void FiguraMappa::PulisciSegni() {
    segni_.fill(Qt::transparent);
    update();
}

void FiguraMappa::paintEvent(QPaintEvent* evento) {
    QLabel::paintEvent(evento);
    QPainter p(this);
    p.drawImage(0, 0, segni_);
}

QImage& FiguraMappa::Segni() {
    // A hidden box gets its resize event only when shown.
    AdattaSegni(size());
    return segni_;
}

void FiguraMappa::resizeEvent(QResizeEvent* evento) {
    QLabel::resizeEvent(evento);
    AdattaSegni(evento->size());
}

// The layer follows the box; what was drawn keeps its place from the top left corner.
void FiguraMappa::AdattaSegni(QSize dimensioni) {
    if (segni_.size() == dimensioni) return;
    QImage nuovo = StratoVuoto(dimensioni);
    if (!nuovo.isNull() && !segni_.isNull()) {
        QPainter p(&nuovo);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, segni_);
    }
    segni_ = std::move(nuovo);
}

void FiguraMappa::mousePressEvent(QMouseEvent* evento) {
    emit MouseDown(Tasto(evento->button()), Twip(evento->position().x()), Twip(evento->position().y()));
}

void FiguraMappa::mouseReleaseEvent(QMouseEvent* evento) {
    emit MouseUp(Tasto(evento->button()), Twip(evento->position().x()), Twip(evento->position().y()),
                 evento->globalPosition().toPoint());
}

// Every drag is taken, so that the map sees whatever passes over it.
void FiguraMappa::dragEnterEvent(QDragEnterEvent* evento) {
    evento->acceptProposedAction();
    emit DragOver();
}

void FiguraMappa::dragMoveEvent(QDragMoveEvent* evento) {
    evento->acceptProposedAction();
    emit DragOver();
}

void FiguraMappa::dropEvent(QDropEvent* evento) {
    evento->acceptProposedAction();
    emit DragDrop(evento->mimeData(), Twip(evento->position().x()), Twip(evento->position().y()));
}
