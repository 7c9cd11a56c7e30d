#pragma once
#include <QLabel>
#include <QPoint>

#include "zub/editors/navigazione_punti.h"

class QDrag;
class VistaPosizionamento;
struct ValoriPosizionamento;

// One image of a page's icon palette ("ImageZona_3" for ImageZona(3)): it
// shows the icon of its type and, pressed and moved, drags that type onto a
// map. A palette drop back onto any image arms click placement of its kind.
class ImmaginePalette : public QLabel {
    Q_OBJECT
public:
    ImmaginePalette(PaginaPunti pagina, int indice, ValoriPosizionamento& valori, VistaPosizionamento& vista,
                    QWidget* parent);

    // The drag the image starts: the start's steps run first, once. nullptr
    // when they found no picture to drag.
    QDrag* PreparaTrascinamento();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    PaginaPunti pagina_;
    int indice_;
    ValoriPosizionamento& valori_;
    VistaPosizionamento& vista_;
    QPoint inizio_;
    bool premuta_ = false;
};
