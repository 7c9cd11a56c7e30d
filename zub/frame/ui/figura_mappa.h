#pragma once
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPoint>

// A map picture Mappa(n): the map file, and over it a transparent layer of
// its own size with the marks the refresh pass draws. The layer is an image,
// so the marks of every map outlast a repaint of the window. Its mouse and
// drops come out in twips of the picture, Button 2 the right button and 1 any other.
class FiguraMappa : public QLabel {
    Q_OBJECT
public:
    explicit FiguraMappa(QWidget* parent = nullptr);

    // The layer, the size the box has now.
    QImage& Segni();
    // Wipes the marks; the picture stays.
    void PulisciSegni();

signals:
    void MouseDown(int Button, float X, float Y);
    // cursore: the pointer on the screen.
    void MouseUp(int Button, float X, float Y, QPoint cursore);
    void DragOver();
    void DragDrop(const QMimeData* dati, float X, float Y);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void AdattaSegni(QSize dimensioni);

    QImage segni_;
};
