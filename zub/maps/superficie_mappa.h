#pragma once
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>

class QImage;
class QPainter;
class QPolygon;

// The drawing settings of one map picture, which carry over from one mark to
// the next and from one refresh pass to the next, and the drawing steps of the
// marks on its layer. Positions and sizes are twips of the picture; pen widths
// are pixels.
class SuperficieMappa {
public:
    enum class Riempimento { Trasparente, Pieno, CroceDiagonale };

    SuperficieMappa();
    ~SuperficieMappa();
    SuperficieMappa(SuperficieMappa&&) noexcept;
    SuperficieMappa& operator=(SuperficieMappa&&) noexcept;

    // A pass draws hundreds of marks on one layer: between Apri and Chiudi the
    // steps on that layer share one painter instead of starting one each.
    // The layer must stay where it is until Chiudi.
    void Apri(QImage& strato);
    void Chiudi();

    // Clearing the picture resets the current position only.
    void Pulisci() { posizione_ = QPointF(0, 0); }

    void ImpostaLarghezzaPenna(int pixel) { penna_ = pixel; }
    void ImpostaColoreTesto(const QColor& c) { coloreTesto_ = c; }
    void ImpostaStileRiempimento(Riempimento r) { riempimento_ = r; }
    void ImpostaColoreRiempimento(const QColor& c) { coloreRiempimento_ = c; }
    void ImpostaGrassetto(bool g) { grassetto_ = g; }
    void ImpostaPosizione(double x, double y) { posizione_ = QPointF(x, y); }

    int LarghezzaPenna() const { return penna_; }
    const QColor& ColoreTesto() const { return coloreTesto_; }
    Riempimento StileRiempimento() const { return riempimento_; }
    const QColor& ColoreRiempimento() const { return coloreRiempimento_; }
    bool Grassetto() const { return grassetto_; }
    QPointF Posizione() const { return posizione_; }

    // A line in the colour, with the pen in force.
    void Linea(QImage& strato, double x1, double y1, double x2, double y2, const QColor& colore) const;
    // A box outlined in the colour, its inside filled as the fill in force says.
    void Riquadro(QImage& strato, double x1, double y1, double x2, double y2, const QColor& colore) const;
    // The same, unfilled whatever the fill in force.
    void RiquadroVuoto(QImage& strato, double x1, double y1, double x2, double y2,
                       const QColor& colore) const;
    // A box whose edges and inside are the colour.
    void RiquadroPieno(QImage& strato, double x1, double y1, double x2, double y2,
                       const QColor& colore) const;
    // A circle outlined in the colour, filled as the fill in force says, or unfilled.
    void Cerchio(QImage& strato, double x, double y, double raggio, const QColor& colore) const;
    void CerchioVuoto(QImage& strato, double x, double y, double raggio, const QColor& colore) const;
    // An ellipse of the two radii outlined in the colour, filled as the fill in force says.
    void Ellisse(QImage& strato, double x, double y, double raggioX, double raggioY,
                 const QColor& colore) const;
    // A polygon through corners given in whole pixels, outlined in the text colour
    // with the pen in force and filled odd-even as the fill in force says.
    void Poligono(QImage& strato, const QPolygon& angoli) const;
    // The text with its top-left corner at the current position, which then
    // moves to the left edge, one text line lower.
    void Stampa(QImage& strato, const QString& testo);
    // A picture stretched to the box.
    void Dipingi(QImage& strato, const QImage& immagine, double x, double y, double larghezza,
                 double altezza) const;

    // The font of every map picture, bold or not.
    QFont Carattere() const;
    // The height of one text line, in twips.
    double AltezzaRigaTwips() const;

private:
    friend class TrattoMappa;
    QBrush Pennello(bool riempi) const;

    std::unique_ptr<QPainter> aperto_;
    QImage* su_ = nullptr;

    QPointF posizione_{0, 0};
    int penna_ = 1;
    QColor coloreTesto_{Qt::black};
    Riempimento riempimento_ = Riempimento::Trasparente;
    QColor coloreRiempimento_{Qt::black};
    bool grassetto_ = false;
};

// Twips to pixels, without rounding.
inline double PixelTwip(double twip) { return twip / 15.0; }
// A \ k: A to the nearest whole number (a half to the even one), then divided by k toward zero.
int DivisioneIntera(double a, int k);
