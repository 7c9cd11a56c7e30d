#include "zub/console/stampa_elenco.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include "zub/console/lista_righe.h"

namespace {

constexpr int kMargineTwip = 620;
constexpr int kTwipPerPollice = 1440;

// One line after another down the page, a new page when a line would leave it.
class Riga {
public:
    Riga(QPainter& p, QPagedPaintDevice& d)
        : p_(p),
          d_(d),
          x_(kMargineTwip * d.logicalDpiX() / kTwipPerPollice),
          altezza_(p.fontMetrics().lineSpacing()),
          ascesa_(p.fontMetrics().ascent()) {}

    bool Scrivi(const QString& testo) {
        if (y_ > 0 && y_ + altezza_ > d_.height()) {
            if (!d_.newPage()) return false;
            y_ = 0;
        }
        if (!testo.isEmpty()) p_.drawText(QPoint(x_, y_ + ascesa_), testo);
        y_ += altezza_;
        return true;
    }
    bool Vuote(int n) {
        for (int i = 0; i < n; ++i)
            if (!Scrivi(QString())) return false;
        return true;
    }

private:
    QPainter& p_;
    QPagedPaintDevice& d_;
    int x_;
    int altezza_;
    int ascesa_;
    int y_ = 0;
};

}  // namespace

QString IntestazioneStampa(const QString& titolo, const QDateTime& quando) {
    const QLocale locale = QLocale::system();
    const QString dieci(10, u' ');
    return titolo + dieci + locale.toString(quando.date(), QLocale::ShortFormat) + dieci +
           locale.toString(quando.time(), QLocale::ShortFormat);
}

bool StampaElenco(QPagedPaintDevice& dispositivo, const QString& intestazione, const ListaRighe& righe) {
    QPainter p;
    if (!p.begin(&dispositivo)) return false;
    // The program's font is sized in screen pixels: on paper it keeps the size
    // it has on a 96-dpi screen, not a pixel of the printer's.
    QFont carattere = p.font();
    if (carattere.pixelSize() > 0) {
        carattere.setPointSizeF(carattere.pixelSize() * 72.0 / 96.0);
        p.setFont(carattere);
    }
    Riga r(p, dispositivo);
    bool ok = r.Vuote(3) && r.Scrivi(intestazione) && r.Vuote(3);
    for (int i = 0; ok && i < righe.Conteggio(); ++i) ok = r.Scrivi(righe.Riga(i));
    return p.end() && ok;
}
