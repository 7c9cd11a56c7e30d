#include "oculo/ui/icone_pulsanti.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

constexpr int kLato = 32;

QIcon Disegna(const std::function<void(QPainter&)>& disegno) {
    QPixmap pm(kLato, kLato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    disegno(p);
    return QIcon(pm);
}

}  // namespace

QIcon IconaVistaLive() {
    return Disegna([](QPainter& p) {
        QPainterPath triangolo;
        triangolo.moveTo(9, 5);
        triangolo.lineTo(27, 16);
        triangolo.lineTo(9, 27);
        triangolo.closeSubpath();
        p.fillPath(triangolo, QColor(0, 140, 0));
    });
}

QIcon IconaStop() {
    return Disegna([](QPainter& p) { p.fillRect(QRect(7, 7, 18, 18), QColor(40, 40, 40)); });
}

QIcon IconaSnapshot() {
    return Disegna([](QPainter& p) {
        p.setBrush(QColor(60, 60, 60));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRect(3, 9, 26, 18), 3, 3);
        p.drawRect(QRect(11, 5, 10, 5));
        p.setBrush(QColor(200, 220, 255));
        p.drawEllipse(QPoint(16, 18), 6, 6);
    });
}

QIcon IconaChiudi() {
    return Disegna([](QPainter& p) {
        p.setPen(QPen(QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(8, 8, 24, 24);
        p.drawLine(24, 8, 8, 24);
    });
}
