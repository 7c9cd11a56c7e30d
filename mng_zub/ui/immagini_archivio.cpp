#include "mng_zub/ui/immagini_archivio.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <initializer_list>

namespace {

const QColor kInchiostro(40, 40, 40);
const QColor kVerde(0, 140, 0);
const QColor kRosso(200, 0, 0);
const QColor kBlu(0, 70, 180);

// A sheet of paper, its corner folded, for the record pictures.
void Foglio(QPainter& p) {
    QPainterPath foglio;
    foglio.moveTo(14, 6);
    foglio.lineTo(40, 6);
    foglio.lineTo(50, 16);
    foglio.lineTo(50, 58);
    foglio.lineTo(14, 58);
    foglio.closeSubpath();
    p.setPen(QPen(kInchiostro, 2));
    p.setBrush(Qt::white);
    p.drawPath(foglio);
    p.drawLine(QPointF(40, 6), QPointF(40, 16));
    p.drawLine(QPointF(40, 16), QPointF(50, 16));
}

// The sheet with a mark of two strokes over it: a plus, a cross.
void FoglioSegnato(QPainter& p, const QColor& colore, std::initializer_list<QLineF> tratti) {
    Foglio(p);
    p.setPen(QPen(colore, 7, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& tratto : tratti) p.drawLine(tratto);
}

void Freccia(QPainter& p, const QPointF& punta, const QPointF& a, const QPointF& b) {
    QPainterPath testa;
    testa.moveTo(punta);
    testa.lineTo(a);
    testa.lineTo(b);
    testa.closeSubpath();
    p.fillPath(testa, p.pen().color());
}

void Disegna(QPainter& p, FiguraPulsante figura) {
    switch (figura) {
        case FiguraPulsante::Nuovo:
            FoglioSegnato(p, kVerde, {QLineF(44, 34, 44, 58), QLineF(32, 46, 56, 46)});
            break;
        case FiguraPulsante::Modifica: {
            Foglio(p);
            p.setPen(QPen(kInchiostro, 2));
            p.setBrush(QColor(240, 190, 40));
            const QPointF matita[] = {{54, 18}, {60, 24}, {30, 54}, {20, 58}, {24, 48}};
            p.drawPolygon(matita, 5);
            break;
        }
        case FiguraPulsante::Elimina:
            FoglioSegnato(p, kRosso, {QLineF(30, 32, 56, 58), QLineF(56, 32, 30, 58)});
            break;
        case FiguraPulsante::Annulla: {
            p.setPen(QPen(kBlu, 7, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath arco;
            arco.moveTo(20, 26);
            arco.cubicTo(44, 8, 62, 26, 52, 44);
            arco.cubicTo(46, 54, 34, 56, 24, 52);
            p.drawPath(arco);
            p.setPen(QPen(kBlu, 1));
            Freccia(p, QPointF(6, 30), QPointF(24, 12), QPointF(28, 36));
            break;
        }
        case FiguraPulsante::Salva:
            p.setPen(QPen(kVerde, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF({QPointF(10, 34), QPointF(26, 50), QPointF(54, 14)}));
            break;
        case FiguraPulsante::Zub: {
            p.setPen(QPen(kInchiostro, 3));
            p.setBrush(QColor(30, 30, 60));
            p.drawRoundedRect(QRectF(6, 8, 52, 36), 3, 3);
            p.drawLine(QPointF(32, 44), QPointF(32, 52));
            p.drawLine(QPointF(20, 54), QPointF(44, 54));
            p.setPen(Qt::NoPen);
            p.setBrush(kVerde.lighter(150));
            const QPointF avvio[] = {{26, 16}, {42, 26}, {26, 36}};
            p.drawPolygon(avvio, 3);
            break;
        }
        case FiguraPulsante::Rotazione: {
            p.setBrush(Qt::NoBrush);
            for (const int giro : {0, 180}) {
                p.save();
                p.translate(32, 32);
                p.rotate(giro);
                p.setPen(QPen(kBlu, 6, Qt::SolidLine, Qt::FlatCap));
                p.drawArc(QRectF(-22, -22, 44, 44), 20 * 16, 140 * 16);
                p.setPen(QPen(kBlu, 1));
                Freccia(p, QPointF(-30, -2), QPointF(-12, -2), QPointF(-21, -16));
                p.restore();
            }
            break;
        }
        case FiguraPulsante::Sinotico:
            p.setPen(QPen(kInchiostro, 2));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 10, 52, 44));
            for (int riga = 1; riga < 4; ++riga)
                p.drawLine(QPointF(6, 10 + riga * 11), QPointF(58, 10 + riga * 11));
            p.drawLine(QPointF(24, 10), QPointF(24, 54));
            p.fillRect(QRectF(26, 23, 14, 8), kVerde);
            p.fillRect(QRectF(42, 34, 14, 8), kRosso);
            p.fillRect(QRectF(26, 45, 14, 8), QColor(240, 190, 40));
            break;
    }
}

}  // namespace

QIcon ImmaginePulsante(FiguraPulsante figura, int lato) {
    QPixmap immagine(lato, lato);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 64.0, lato / 64.0);  // drawn on a 64 x 64 grid
    Disegna(p, figura);
    p.end();
    return QIcon(immagine);
}
