#include "form_helpers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <cmath>

#include "zub/frame/layout_twip.h"

void Solo_Cifre(int& codiceTasto) {
    if (codiceTasto < '0' || codiceTasto > '9') {
        codiceTasto = 0;
        QApplication::beep();
    }
}

void Centra_Form(QWidget* finestra) {
    if (!finestra) return;
    QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QSize s = schermo->size() * kTwipPerPixel;
    const QSize f = finestra->frameGeometry().size() * kTwipPerPixel;
    const QPoint p = PosizioneCentrataTwips(s, f);
    finestra->move(static_cast<int>(std::lround(p.x() / double(kTwipPerPixel))),
                   static_cast<int>(std::lround(p.y() / double(kTwipPerPixel))));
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
