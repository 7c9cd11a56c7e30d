#include "common/ui/controlli_finestra.h"

#include <QFrame>

#include "common/twip.h"
#include "common/ui/segnale_acustico.h"

QString Nome(const char* nome, int indice) {
    return QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(indice);
}

void Posiziona(QWidget* w, const QRect& twip) {
    if (w) w->setGeometry(PixelDaTwip(twip));
}

void PosizionaLinea(QFrame* linea, const QLine& twip) {
    if (!linea) return;
    Posiziona(linea, QRect(twip.x1(), twip.y1(), twip.x2() - twip.x1(), kTwipPerPixel));
}

void Solo_Cifre(int& codiceTasto) {
    if (codiceTasto < '0' || codiceTasto > '9') {
        codiceTasto = 0;
        Beep();
    }
}
