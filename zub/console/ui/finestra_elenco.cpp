#include "zub/console/ui/finestra_elenco.h"

#include <QCloseEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ui/message_box.h"
#include "zub/console/geometria_strumento.h"
#include "zub/console/lista_righe.h"
#include "zub/console/stampa_elenco.h"
#include "zub/console/ui/dialogo_stampa.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"

namespace {

QMargins Margini(const QWidget* w) {
    const QRect esterno = w->frameGeometry();
    const QRect interno = w->geometry();
    return QMargins(interno.left() - esterno.left(), interno.top() - esterno.top(),
                    esterno.right() - interno.right(), esterno.bottom() - interno.bottom());
}

bool DimensioneOperatore(const QWidget* w) {
    return w->isVisible() &&
           !(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

}  // namespace

FinestraElenco::FinestraElenco(const QString& nome, GeometriaStrumento& geometria, QWidget* finestra)
    : QWidget(finestra, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint),
      geometria_(geometria),
      List3(new QListView(this)) {
    setObjectName(nome);
    setAttribute(Qt::WA_DeleteOnClose);
    List3->setObjectName(QStringLiteral("List3"));
    List3->setUniformItemSizes(true);
    List3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List3->setTextElideMode(Qt::ElideNone);
    QPalette colori = List3->palette();
    colori.setColor(QPalette::Base, QColor(224, 224, 224));
    colori.setColor(QPalette::Text, QColor(0, 0, 255));
    List3->setPalette(colori);
    List3->viewport()->installEventFilter(this);
    auto* disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->addWidget(List3);
}

void FinestraElenco::ImpostaElenco(ListaRighe& righe) {
    righe_ = &righe;
    List3->setModel(&righe);
}

void FinestraElenco::Mostra(const QString& titolo, QRect postoTwip) {
    aperta_ = true;
    setWindowTitle(titolo);
    esterno_ =
        QRect(PixelDaTwip(postoTwip.x()), PixelDaTwip(postoTwip.y()),
              std::max(1, PixelDaTwip(postoTwip.width())), std::max(1, PixelDaTwip(postoTwip.height())));
    Applica();
    show();
}

void FinestraElenco::Applica() {
    margini_ = Margini(this);
    const QSize cornice(margini_.left() + margini_.right(), margini_.top() + margini_.bottom());
    interno_ = true;
    resize((esterno_.size() - cornice).expandedTo(QSize(1, 1)));
    move(esterno_.topLeft());
    interno_ = false;
}

// The window system may draw the frame only after the window is on screen:
// the outer size stays and the client area gives way.
void FinestraElenco::SeguiCornice() {
    if (!DimensioneOperatore(this) || Margini(this) == margini_) return;
    esterno_ = frameGeometry();
    esterno_.setSize(size() + QSize(margini_.left() + margini_.right(), margini_.top() + margini_.bottom()));
    Applica();
}

void FinestraElenco::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    SeguiCornice();
    QTimer::singleShot(50, this, &FinestraElenco::SeguiCornice);
}

// Qt tells no start or end of a drag: every resize the operator makes is its end.
void FinestraElenco::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (interno_ || !DimensioneOperatore(this)) return;
    const QSize esterne = frameGeometry().size();
    geometria_.Altezza = TwipDaPixel(esterne.height());
    geometria_.Larghezza = TwipDaPixel(esterne.width());
}

void FinestraElenco::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) SalvaPosto();
}

void FinestraElenco::SalvaPosto() {
    geometria_.Sinistra = TwipDaPixel(frameGeometry().x());
    geometria_.Sopra = TwipDaPixel(frameGeometry().y());
}

void FinestraElenco::closeEvent(QCloseEvent* evento) {
    if (aperta_) {
        SalvaPosto();
        aperta_ = false;
        Form_Unload();
    }
    evento->accept();
}

bool FinestraElenco::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == List3->viewport() && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        Stampa();
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void FinestraElenco::Stampa() {
    if (!righe_) return;
    if (MostraMessaggio(this, QMessageBox::Question, QStringLiteral("Zub"), Msg(202),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    QPrinter stampante(QPrinter::HighResolution);
    if (!ChiediStampante(this, stampante)) return;
    if (!StampaElenco(stampante, IntestazioneStampa(TitoloStampa(), TempoZub::DataOra()), *righe_)) {
        // Nothing half-done goes out; the window stays as it was.
        stampante.abort();
        ZUB_TRACE(QStringLiteral(" >> Stampa : stampa non riuscita ") + objectName());
    }
}
