#include "figura_mappa.h"

#include <QPainter>
#include <QResizeEvent>

namespace {

QImage StratoVuoto(QSize dimensioni) {
    QImage strato(dimensioni.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    strato.fill(Qt::transparent);
    return strato;
}

}  // namespace

FiguraMappa::FiguraMappa(QWidget* parent) : QLabel(parent), segni_(StratoVuoto(size())) {}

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
