#include "form_helpers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <cmath>

#include "common/testo.h"

void Solo_Cifre(int& codiceTasto) {
    if (codiceTasto < '0' || codiceTasto > '9') {
        codiceTasto = 0;
        QApplication::beep();
    }
}

QPoint PosizioneCentrataTwips(QSize schermoTwips, QSize finestraTwips) {
    const double dx = ArrotondaPari(schermoTwips.width() - finestraTwips.width());
    const double dy = ArrotondaPari(schermoTwips.height() - finestraTwips.height());
    return QPoint(static_cast<int>(dx / 2), static_cast<int>(dy / 2 - 200));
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

QString Nome_File_Log(const QDate& data) {
    return QStringLiteral("r%1%2%3.log")
        .arg(data.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(data.month(), 2, 10, QLatin1Char('0'))
        .arg(data.day(), 2, 10, QLatin1Char('0'));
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
