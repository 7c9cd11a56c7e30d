#include "zub/editors/ui/immagine_palette.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include "common/ui/controlli_finestra.h"
#include "zub/editors/posiziona_punti.h"
#include "zub/maps/palette_mappa.h"

ImmaginePalette::ImmaginePalette(PaginaPunti pagina, int indice, ValoriPosizionamento& valori,
                                 VistaPosizionamento& vista, QWidget* parent)
    : QLabel(parent), pagina_(pagina), indice_(indice), valori_(valori), vista_(vista) {
    setObjectName(Nome(Palette(pagina).nome, indice));
    setAlignment(Qt::AlignCenter);
    setAcceptDrops(true);
    if (const std::optional<QImage> icona = LeggiIconaPalette(pagina, indice, 0))
        setPixmap(QPixmap::fromImage(*icona));
}

QDrag* ImmaginePalette::PreparaTrascinamento() {
    const std::optional<QImage> icona = AvvioTrascinamento(pagina_, indice_, valori_, vista_);
    if (!icona) return nullptr;
    auto* drag = new QDrag(this);
    drag->setMimeData(DatiPalette(QLatin1String(Palette(pagina_).nome), indice_));
    drag->setPixmap(QPixmap::fromImage(*icona));
    drag->setHotSpot(QPoint(icona->width() / 2, icona->height() / 2));
    return drag;
}

void ImmaginePalette::mousePressEvent(QMouseEvent* evento) {
    premuta_ = evento->button() == Qt::LeftButton;
    inizio_ = evento->position().toPoint();
    QLabel::mousePressEvent(evento);
}

void ImmaginePalette::mouseMoveEvent(QMouseEvent* evento) {
    if (!premuta_ || !(evento->buttons() & Qt::LeftButton) ||
        (evento->position().toPoint() - inizio_).manhattanLength() < QApplication::startDragDistance()) {
        QLabel::mouseMoveEvent(evento);
        return;
    }
    // One start per press: the steps must not run again while the button stays down.
    premuta_ = false;
    if (QDrag* drag = PreparaTrascinamento()) {
        // Released outside every map and palette, the drag completes nothing
        // and the editor stays hidden until the panel's button shows it.
        drag->exec(Qt::CopyAction);
    }
}

void ImmaginePalette::dragEnterEvent(QDragEnterEvent* evento) {
    if (evento->mimeData()->hasFormat(QLatin1String(kTipoPaletteMappa))) evento->acceptProposedAction();
}

void ImmaginePalette::dropEvent(QDropEvent* evento) {
    if (!evento->mimeData()->hasFormat(QLatin1String(kTipoPaletteMappa))) return;
    Attesa(valori_, pagina_) = true;
    evento->acceptProposedAction();
}
