#include "zub/console/ui/form5.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include "zub/console/file_visualizzatori.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/run_state.h"

namespace {

void Posiziona(QWidget* w, int x, int y, int larghezza, int altezza) {
    w->setGeometry(PixelDaTwip(QRect(x, y, larghezza, altezza)));
}

QListWidget* CreaElenco(QWidget* genitore, const QString& nome, const QStringList& file) {
    auto* l = new QListWidget(genitore);
    l->setObjectName(nome);
    QPalette p = l->palette();
    p.setColor(QPalette::Base, QColor(224, 224, 224));
    l->setPalette(p);
    l->addItems(file);
    return l;
}

}  // namespace

Form5::Form5(const QString& cartellaCliente, Apritore apri, QWidget* proprietario)
    : QWidget(proprietario,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cartellaAvi_(cartellaCliente + QStringLiteral("/Avi")),
      cartellaSnapShot_(cartellaCliente + QStringLiteral("/SnapShot")),
      apri_(std::move(apri)) {
    setObjectName(QStringLiteral("Form5"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Msg(150));
    setFixedSize(PixelDaTwip(5130), PixelDaTwip(8100));
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(fondo);
    setAutoFillBackground(true);

    auto* pannello = new QFrame(this);
    pannello->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pannello->setGeometry(rect());
    auto* LblVideo = new QLabel(Msg(151), pannello);
    LblVideo->setObjectName(QStringLiteral("LblVideo"));
    Posiziona(LblVideo, 180, 120, 2595, 315);
    FileVideo = CreaElenco(pannello, QStringLiteral("FileVideo"), FileDellaCartella(cartellaAvi_));
    Posiziona(FileVideo, 180, 480, 4635, 3210);
    auto* linea = new QFrame(pannello);
    linea->setFrameShape(QFrame::HLine);
    Posiziona(linea, 180, 3960, 4620, kTwipPerPixel);
    auto* LblSnapShot = new QLabel(Msg(152), pannello);
    LblSnapShot->setObjectName(QStringLiteral("LblSnapShot"));
    Posiziona(LblSnapShot, 180, 4020, 2595, 315);
    FileImage = CreaElenco(pannello, QStringLiteral("FileImage"), FileDellaCartella(cartellaSnapShot_));
    Posiziona(FileImage, 180, 4380, 4635, 3210);
    connect(FileVideo, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* v) { Apri(cartellaAvi_, v); });
    connect(FileImage, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* v) { Apri(cartellaSnapShot_, v); });
}

void Form5::Apri(const QString& cartella, QListWidgetItem* voce) {
    if (!voce) return;
    fileAperto_ = cartella + u'/' + voce->text();
    if (apri_) apri_(this, fileAperto_);
}
