#include "oculo/ui/area_video.h"

#include <QPainter>

AreaVideo::AreaVideo(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void AreaVideo::Mostra(const QImage& immagine) {
    immagine_ = immagine;
    update();
}

void AreaVideo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (immagine_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    p.drawImage(rect(), immagine_);
    ++dipinti_;
}
