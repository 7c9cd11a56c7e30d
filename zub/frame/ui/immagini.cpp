#include "immagini.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "common/program_folder.h"

namespace {
// Drawn this large once; the icon draws it smaller to fit.
constexpr int kLatoDisegno = 64;
// Room round the picture, inside the button's frame.
constexpr int kBordoFigura = 6;

qreal Rapporto() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? app->devicePixelRatio() : 1.0;
}
}  // namespace

QPixmap Immagine(const QString& nome, QSize dimensioni) {
    QSvgRenderer disegno(CartellaProgramma() + QStringLiteral("/Immagini/") + nome + QStringLiteral(".svg"));
    if (!disegno.isValid() || dimensioni.isEmpty()) return {};
    const qreal rapporto = Rapporto();
    QPixmap immagine(dimensioni * rapporto);
    immagine.setDevicePixelRatio(rapporto);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    disegno.render(&pittore, QRectF(QPointF(0, 0), QSizeF(dimensioni)));
    return immagine;
}

void ImpostaFigura(QAbstractButton* pulsante, const QString& nome) {
    if (!pulsante) return;
    pulsante->setIcon(QIcon(Immagine(nome, QSize(kLatoDisegno, kLatoDisegno))));
    AdattaFigura(pulsante);
}

void AdattaFigura(QAbstractButton* pulsante) {
    if (!pulsante) return;
    const int lato = std::max(8, std::min(pulsante->width(), pulsante->height()) - 2 * kBordoFigura);
    pulsante->setIconSize(QSize(lato, lato));
}

void ImpostaFigura(QLabel* etichetta, const QString& nome) {
    if (!etichetta) return;
    etichetta->setAlignment(Qt::AlignCenter);
    etichetta->setPixmap(Immagine(nome, etichetta->size()));
}
