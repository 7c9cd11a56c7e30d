#pragma once
#include <QImage>
#include <QLabel>

// A map picture Mappa(n): the map file, and over it a transparent layer of
// its own size with the marks the refresh pass draws. The layer is an image,
// so the marks of every map outlast a repaint of the window.
class FiguraMappa : public QLabel {
    Q_OBJECT
public:
    explicit FiguraMappa(QWidget* parent = nullptr);

    // The layer, the size the box has now.
    QImage& Segni();
    // Wipes the marks; the picture stays.
    void PulisciSegni();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void AdattaSegni(QSize dimensioni);

    QImage segni_;
};
