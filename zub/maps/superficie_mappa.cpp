#include "zub/maps/superficie_mappa.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// One face for every map picture, so text lands alike on every machine.
constexpr const char* kFamiglia = "DejaVu Sans";
constexpr int kPixelCarattere = 11;
constexpr int kMaxTestiPreparati = 4096;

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
SuperficieMappa::~SuperficieMappa() { Chiudi(); }
SuperficieMappa::SuperficieMappa(SuperficieMappa&&) noexcept = default;
SuperficieMappa& SuperficieMappa::operator=(SuperficieMappa&&) noexcept = default;

void SuperficieMappa::Apri(QImage& strato) {
    Chiudi();
    if (strato.isNull()) return;
    aperto_ = std::make_unique<QPainter>(&strato);
    su_ = &strato;
}

void SuperficieMappa::Chiudi() {
    aperto_.reset();
    su_ = nullptr;
}

// The painter of one drawing step: the open one of its layer, or one of its own.
class TrattoMappa {
public:
    TrattoMappa(const SuperficieMappa& s, QImage& strato) {
        if (s.aperto_ && s.su_ == &strato) {
            p_ = s.aperto_.get();
            p_->setBrush(Qt::NoBrush);
        } else {
            p_ = &proprio_.emplace(&strato);
        }
    }
    QPainter& operator*() { return *p_; }

private:
    std::optional<QPainter> proprio_;
    QPainter* p_;
};

namespace {

QFont CreaCarattere(bool grassetto) {
    QFont f(QString::fromLatin1(kFamiglia));
    f.setPixelSize(kPixelCarattere);
    f.setBold(grassetto);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

// The font, its line height and the texts laid out once: a pass can print
// thousands of the same few texts, and laying a text out costs far more
// than painting it.
struct CaratteriMappa {
    QFont carattere[2]{CreaCarattere(false), CreaCarattere(true)};
    double altezzaRiga[2]{QFontMetricsF(carattere[0]).height(), QFontMetricsF(carattere[1]).height()};

    // The text as a picture of its own, transparent around the glyphs.
    const QImage& Scritta(const QString& testo, bool grassetto, const QColor& colore) {
        const QString chiave = QString::number(colore.rgba(), 16) + (grassetto ? u'B' : u'N') + testo;
        auto trovata = scritte.constFind(chiave);
        if (trovata != scritte.constEnd()) return *trovata;
        if (scritte.size() > kMaxTestiPreparati) scritte.clear();
        const QFont& f = carattere[grassetto ? 1 : 0];
        const QFontMetricsF m(f);
        QImage i(std::max(1, int(std::ceil(m.horizontalAdvance(testo))) + 2),
                 std::max(1, int(std::ceil(m.height()))), QImage::Format_ARGB32_Premultiplied);
        i.fill(Qt::transparent);
        {
            QPainter p(&i);
            p.setFont(f);
            p.setPen(colore);
            p.drawText(QPointF(0, m.ascent()), testo);
        }
        return *scritte.insert(chiave, i);
    }
    QHash<QString, QImage> scritte;
};

CaratteriMappa& Caratteri() {
    static CaratteriMappa c;
    return c;
}

}  // namespace

QFont SuperficieMappa::Carattere() const { return Caratteri().carattere[grassetto_ ? 1 : 0]; }

double SuperficieMappa::AltezzaRigaTwips() const {
    return Caratteri().altezzaRiga[grassetto_ ? 1 : 0] * 15.0;
}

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
    TrattoMappa tratto(*this, strato);
    QPainter& p = *tratto;
    p.setPen(Penna(colore, penna_));
    p.drawLine(Punto(x1, y1), Punto(x2, y2));
}

void SuperficieMappa::Riquadro(QImage& strato, double x1, double y1, double x2, double y2,
                               const QColor& colore) const {
    TrattoMappa tratto(*this, strato);
    QPainter& p = *tratto;
    p.setPen(Penna(colore, penna_, Qt::SquareCap));
    p.setBrush(Pennello(true));
    p.drawRect(Rettangolo(x1, y1, x2, y2));
}

void SuperficieMappa::RiquadroVuoto(QImage& strato, double x1, double y1, double x2, double y2,
                                    const QColor& colore) const {
    TrattoMappa tratto(*this, strato);
    QPainter& p = *tratto;
    p.setPen(Penna(colore, penna_, Qt::SquareCap));
    p.drawRect(Rettangolo(x1, y1, x2, y2));
}

void SuperficieMappa::RiquadroPieno(QImage& strato, double x1, double y1, double x2, double y2,
                                    const QColor& colore) const {
    TrattoMappa tratto(*this, strato);
    QPainter& p = *tratto;
    p.setPen(Penna(colore, penna_, Qt::SquareCap));
    p.setBrush(colore);
    p.drawRect(Rettangolo(x1, y1, x2, y2));
}

namespace {

// A circle's outline as a band as wide as the pen, centred on the radius: a
// small circle with a wide pen becomes a dot, as it does on a plain picture.
QImage DisegnaAnello(double raggio, int penna, const QColor& colore) {
    const double mezza = std::max(1, penna) / 2.0;
    const int lato = 2 * static_cast<int>(std::ceil(raggio + mezza)) + 3;
    QImage anello(lato, lato, QImage::Format_ARGB32_Premultiplied);
    anello.fill(Qt::transparent);
    const QPointF centro(lato / 2.0, lato / 2.0);
    QPainterPath banda;
    banda.addEllipse(centro, raggio + mezza, raggio + mezza);
    if (raggio - mezza > 0) banda.addEllipse(centro, raggio - mezza, raggio - mezza);
    banda.setFillRule(Qt::OddEvenFill);
    QPainter p(&anello);
    p.fillPath(banda, colore);
    return anello;
}

// A pass draws the same few rings hundreds of times: each is made once per
// size, pen and colour, and then only copied.
void Anello(QPainter& p, QPointF centro, double raggio, int penna, const QColor& colore) {
    static QHash<QString, QImage> fatti;
    const QString chiave = QStringLiteral("%1/%2/%3").arg(raggio, 0, 'f', 2).arg(penna).arg(colore.rgba());
    auto trovato = fatti.constFind(chiave);
    if (trovato == fatti.constEnd()) {
        if (fatti.size() > 256) fatti.clear();
        trovato = fatti.insert(chiave, DisegnaAnello(raggio, penna, colore));
    }
    const QImage& anello = *trovato;
    p.drawImage(QPointF(std::round(centro.x() - anello.width() / 2.0),
                        std::round(centro.y() - anello.height() / 2.0)),
                anello);
}

}  // namespace

void SuperficieMappa::Cerchio(QImage& strato, double x, double y, double raggio, const QColor& colore) const {
    TrattoMappa tratto(*this, strato);
    QPainter& p = *tratto;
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
    TrattoMappa tratto(*this, strato);
    QPainter& p = *tratto;
    Anello(p, Punto(x, y), PixelTwip(raggio), penna_, colore);
}

void SuperficieMappa::Ellisse(QImage& strato, double x, double y, double raggioX, double raggioY,
                              const QColor& colore) const {
    // Stroking a wide pen costs far more than copying: each ellipse is made
    // once per size, pen, colour and fill.
    static QHash<QString, QImage> fatte;
    const QBrush riempi = Pennello(true);
    const double rx = PixelTwip(raggioX), ry = PixelTwip(raggioY);
    const QString chiave = QStringLiteral("%1/%2/%3/%4/%5/%6")
                               .arg(rx, 0, 'f', 2)
                               .arg(ry, 0, 'f', 2)
                               .arg(penna_)
                               .arg(colore.rgba())
                               .arg(int(riempi.style()))
                               .arg(riempi.color().rgba());
    auto trovata = fatte.constFind(chiave);
    if (trovata == fatte.constEnd()) {
        if (fatte.size() > 256) fatte.clear();
        const double mezza = std::max(1, penna_) / 2.0;
        const int larghezza = 2 * static_cast<int>(std::ceil(rx + mezza)) + 3;
        const int altezza = 2 * static_cast<int>(std::ceil(ry + mezza)) + 3;
        QImage e(larghezza, altezza, QImage::Format_ARGB32_Premultiplied);
        e.fill(Qt::transparent);
        {
            QPainter p(&e);
            p.setPen(Penna(colore, penna_));
            p.setBrush(riempi);
            p.drawEllipse(QPointF(larghezza / 2.0, altezza / 2.0), rx, ry);
        }
        trovata = fatte.insert(chiave, e);
    }
    TrattoMappa tratto(*this, strato);
    const QImage& e = *trovata;
    (*tratto).drawImage(
        QPointF(std::round(PixelTwip(x) - e.width() / 2.0), std::round(PixelTwip(y) - e.height() / 2.0)), e);
}

void SuperficieMappa::Poligono(QImage& strato, const QPolygon& angoli) const {
    TrattoMappa tratto(*this, strato);
    QPainter& p = *tratto;
    p.setPen(Penna(coloreTesto_, penna_, Qt::SquareCap));
    p.setBrush(Pennello(true));
    p.drawPolygon(angoli, Qt::OddEvenFill);
}

void SuperficieMappa::Stampa(QImage& strato, const QString& testo) {
    const QImage& scritta = Caratteri().Scritta(testo, grassetto_, coloreTesto_);
    {
        TrattoMappa tratto(*this, strato);
        QPainter& p = *tratto;
        p.drawImage(QPointF(std::round(PixelTwip(posizione_.x())), std::round(PixelTwip(posizione_.y()))),
                    scritta);
    }
    posizione_ = QPointF(0, posizione_.y() + AltezzaRigaTwips());
}

void SuperficieMappa::Dipingi(QImage& strato, const QImage& immagine, double x, double y, double larghezza,
                              double altezza) const {
    if (immagine.isNull() || larghezza <= 0 || altezza <= 0) return;
    TrattoMappa tratto(*this, strato);
    QPainter& p = *tratto;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(Punto(x, y), QSizeF(PixelTwip(larghezza), PixelTwip(altezza))), immagine);
}
