#include "zub/maps/superficie_mappa.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// One face for every map picture, so text lands alike on every machine.
constexpr const char* kFamiglia = "DejaVu Sans";
constexpr int kPixelCarattere = 11;

QPointF Punto(double x, double y) { return QPointF(PixelTwip(x), PixelTwip(y)); }

QRectF Rettangolo(double x1, double y1, double x2, double y2) {
    return QRectF(Punto(x1, y1), Punto(x2, y2)).normalized();
}

}  // namespace

int DivisioneIntera(double a, int k) {
    if (k == 0 || !std::isfinite(a)) return 0;
    const double intero = std::nearbyint(a);  // the default rounding takes a half to the even neighbour
    if (intero > 2147483647.0 || intero < -2147483648.0) return 0;
    return static_cast<int>(static_cast<long long>(intero) / k);
}

SuperficieMappa::SuperficieMappa() = default;

QFont SuperficieMappa::Carattere() const {
    QFont f(QString::fromLatin1(kFamiglia));
    f.setPixelSize(kPixelCarattere);
    f.setBold(grassetto_);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

double SuperficieMappa::AltezzaRigaTwips() const { return QFontMetricsF(Carattere()).height() * 15.0; }

QBrush SuperficieMappa::Pennello(bool riempi) const {
    if (!riempi) return Qt::NoBrush;
    switch (riempimento_) {
        case Riempimento::Pieno:
            return QBrush(coloreRiempimento_, Qt::SolidPattern);
        case Riempimento::CroceDiagonale:
            return QBrush(coloreRiempimento_, Qt::DiagCrossPattern);
        case Riempimento::Trasparente:
            break;
    }
    return Qt::NoBrush;
}

namespace {

QPen Penna(const QColor& colore, int larghezza, Qt::PenCapStyle estremi = Qt::RoundCap) {
    QPen p(colore, larghezza < 1 ? 1 : larghezza);
    p.setCapStyle(estremi);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

}  // namespace

void SuperficieMappa::Linea(QImage& strato, double x1, double y1, double x2, double y2,
                            const QColor& colore) const {
    QPainter p(&strato);
    p.setPen(Penna(colore, penna_));
    p.drawLine(Punto(x1, y1), Punto(x2, y2));
}

void SuperficieMappa::Riquadro(QImage& strato, double x1, double y1, double x2, double y2,
                               const QColor& colore) const {
    QPainter p(&strato);
    p.setPen(Penna(colore, penna_, Qt::SquareCap));
    p.setBrush(Pennello(true));
    p.drawRect(Rettangolo(x1, y1, x2, y2));
}

void SuperficieMappa::RiquadroVuoto(QImage& strato, double x1, double y1, double x2, double y2,
                                    const QColor& colore) const {
    QPainter p(&strato);
    p.setPen(Penna(colore, penna_, Qt::SquareCap));
    p.drawRect(Rettangolo(x1, y1, x2, y2));
}

void SuperficieMappa::RiquadroPieno(QImage& strato, double x1, double y1, double x2, double y2,
                                    const QColor& colore) const {
    QPainter p(&strato);
    p.setPen(Penna(colore, penna_, Qt::SquareCap));
    p.setBrush(colore);
    p.drawRect(Rettangolo(x1, y1, x2, y2));
}

namespace {

// A circle's outline as a band as wide as the pen, centred on the radius: a
// small circle with a wide pen becomes a dot, as it does on a plain picture.
void Anello(QPainter& p, QPointF centro, double raggio, int penna, const QColor& colore) {
    const double mezza = std::max(1, penna) / 2.0;
    QPainterPath anello;
    anello.addEllipse(centro, raggio + mezza, raggio + mezza);
    if (raggio - mezza > 0) anello.addEllipse(centro, raggio - mezza, raggio - mezza);
    anello.setFillRule(Qt::OddEvenFill);
    p.fillPath(anello, colore);
}

}  // namespace

void SuperficieMappa::Cerchio(QImage& strato, double x, double y, double raggio, const QColor& colore) const {
    QPainter p(&strato);
    const QBrush riempi = Pennello(true);
    if (riempi.style() != Qt::NoBrush) {
        p.setPen(Qt::NoPen);
        p.setBrush(riempi);
        p.drawEllipse(Punto(x, y), PixelTwip(raggio), PixelTwip(raggio));
    }
    Anello(p, Punto(x, y), PixelTwip(raggio), penna_, colore);
}

void SuperficieMappa::CerchioVuoto(QImage& strato, double x, double y, double raggio,
                                   const QColor& colore) const {
    QPainter p(&strato);
    Anello(p, Punto(x, y), PixelTwip(raggio), penna_, colore);
}

void SuperficieMappa::Stampa(QImage& strato, const QString& testo) {
    const QFont f = Carattere();
    const QFontMetricsF m(f);
    {
        QPainter p(&strato);
        p.setFont(f);
        p.setPen(coloreTesto_);
        p.drawText(QPointF(PixelTwip(posizione_.x()), PixelTwip(posizione_.y()) + m.ascent()), testo);
    }
    posizione_ = QPointF(0, posizione_.y() + m.height() * 15.0);
}

void SuperficieMappa::Dipingi(QImage& strato, const QImage& immagine, double x, double y, double larghezza,
                              double altezza) const {
    if (immagine.isNull() || larghezza <= 0 || altezza <= 0) return;
    QPainter p(&strato);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(Punto(x, y), QSizeF(PixelTwip(larghezza), PixelTwip(altezza))), immagine);
}
