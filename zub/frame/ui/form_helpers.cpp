#include "form_helpers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "zub/frame/layout_twip.h"

void Centra_Form(QWidget* finestra) {
    if (!finestra) return;
    QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QRect tutto = schermo->geometry();
    const QSize esterne = finestra->frameGeometry().size();
    const QPoint p = PosizioneCentrataTwips(tutto.size() * kTwipPerPixel, esterne * kTwipPerPixel);
    int x = tutto.left() + static_cast<int>(std::lround(p.x() / double(kTwipPerPixel)));
    int y = tutto.top() + static_cast<int>(std::lround(p.y() / double(kTwipPerPixel)));
    // A window larger than the free area keeps its title bar in it, so it can still be moved.
    const QRect libero = schermo->availableGeometry();
    x = std::max(libero.left(), std::min(x, libero.left() + libero.width() - esterne.width()));
    y = std::max(libero.top(), std::min(y, libero.top() + libero.height() - esterne.height()));
    finestra->move(x, y);
}

QSize LimitaDimensioniFinestra(QSize esterne) {
    QSize massimo;
    for (const QScreen* s : QGuiApplication::screens()) massimo = massimo.expandedTo(s->size());
    if (massimo.isEmpty()) return esterne;
    return esterne.boundedTo(massimo * 2);
}

void Apri_File(QWidget*, const QString& percorso) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

int Conta_Form_Caricati(const QString& nome) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0) ++n;
    return n;
}

bool Form_Caricato(const QString& nome) { return Conta_Form_Caricati(nome) > 0; }
