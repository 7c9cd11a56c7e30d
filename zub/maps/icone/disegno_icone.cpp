#include "zub/maps/icone/disegno_icone.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include "zub/maps/colori_segni.h"

namespace {

constexpr int kLato = 32;

using namespace colori_segni;

// A regular polygon of n corners, the first one up.
QPolygonF Poligono(int n, double raggio) {
    QPolygonF p;
    for (int i = 0; i < n; ++i) {
        const double a = -M_PI / 2 + 2 * M_PI * i / n;
        p << QPointF(raggio * std::cos(a), raggio * std::sin(a));
    }
    return p;
}

// A star of n points, the first one up.
QPolygonF Stella(int n, double raggio) {
    QPolygonF p;
    for (int i = 0; i < 2 * n; ++i) {
        const double a = -M_PI / 2 + M_PI * i / n;
        const double r = i % 2 == 0 ? raggio : raggio * 0.45;
        p << QPointF(r * std::cos(a), r * std::sin(a));
    }
    return p;
}

// The type as a mark inside the shape: a dot, then polygons of three to seven
// corners, then stars of three to seven points, so neighbouring types differ at a glance.
void SegnoTipo(QPainter& p, int tipo, double raggio) {
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    if (tipo <= 1)
        p.drawEllipse(QPointF(0, 0), raggio * 0.45, raggio * 0.45);
    else if (tipo <= 6)
        p.drawPolygon(Poligono(tipo + 1, raggio));
    else
        p.drawPolygon(Stella(tipo - 4, raggio * 1.1));
}

void Contorno(QPainter& p) { p.setPen(QPen(Qt::black, 1.5)); }

// The direction the element faces, so its rotation shows.
void Muso(QPainter& p, const QColor& colore) {
    p.setBrush(colore);
    Contorno(p);
    p.drawPolygon(QPolygonF({QPointF(-5, -11), QPointF(5, -11), QPointF(0, -15.5)}));
}

void Zona(QPainter& p, int tipo, const QColor& c) {
    Muso(p, c);
    p.setBrush(c);
    Contorno(p);
    p.drawEllipse(QPointF(0, 1), 11, 11);
    SegnoTipo(p, tipo, 5.5);
}

void Uscita(QPainter& p, int tipo, const QColor& c) {
    Muso(p, c);
    p.setBrush(c);
    Contorno(p);
    p.drawRect(QRectF(-11, -10, 22, 22));
    SegnoTipo(p, tipo, 5.5);
}

void Telecamera(QPainter& p, int tipo, const QColor& c) {
    p.setBrush(c);
    Contorno(p);
    p.drawRect(QRectF(-8, -4, 16, 18));
    // The lens looks the way the camera faces.
    p.drawPolygon(QPolygonF({QPointF(-6, -4), QPointF(6, -4), QPointF(11, -14), QPointF(-11, -14)}));
    p.translate(0, 5);
    SegnoTipo(p, tipo, 4.5);
}

void PuntoAccesso(QPainter& p, int tipo, const QColor& c) {
    Muso(p, c);
    p.setBrush(c);
    Contorno(p);
    p.drawRoundedRect(QRectF(-9, -10, 18, 23), 3, 3);
    SegnoTipo(p, tipo, 5);
}

void Predefinita(QPainter& p, const QColor& c) {
    p.setBrush(c);
    Contorno(p);
    p.drawPolygon(QPolygonF({QPointF(0, -13), QPointF(13, 0), QPointF(0, 13), QPointF(-13, 0)}));
}

}  // namespace

const std::vector<FamigliaIcone>& FamiglieIcone() {
    static const std::vector<FamigliaIcone> famiglie{
        {GenereIcona::Zona, "sens", 11, 5},          {GenereIcona::Uscita, "out", 9, 3},
        {GenereIcona::Telecamera, "cam", 6, 1},      {GenereIcona::PuntoAccesso, "pacc", 4, 5},
        {GenereIcona::Predefinita, "default", 1, 5},
    };
    return famiglie;
}

const std::vector<int>& AngoliIcone() {
    static const std::vector<int> angoli{0, 45, 90, 135, 180, 225, 270, 315};
    return angoli;
}

QColor ColoreStatoIcona(GenereIcona genere, int stato) {
    switch (genere) {
        case GenereIcona::Zona:
        case GenereIcona::Predefinita: {
            static const QColor c[] = {kArgento, kVerde, kRosso, kGiallo, kMagenta};
            return stato >= 0 && stato < 5 ? c[stato] : kArgento;
        }
        case GenereIcona::Uscita: {
            static const QColor c[] = {kArgento, kVerde, kRosso};
            return stato >= 0 && stato < 3 ? c[stato] : kArgento;
        }
        case GenereIcona::PuntoAccesso: {
            static const QColor c[] = {kGrigioChiaro, kVerde, kRosso, kBluMedio, kArgento};
            return stato >= 0 && stato < 5 ? c[stato] : kArgento;
        }
        case GenereIcona::Telecamera:
            break;
    }
    return kArgento;
}

QString NomeFileIcona(const FamigliaIcone& famiglia, int tipo, int stato, int angolo) {
    if (famiglia.genere == GenereIcona::Predefinita) return QStringLiteral("default-%1-0.ico").arg(stato);
    return QStringLiteral("%1%2-%3-%4.ico")
        .arg(QLatin1String(famiglia.prefisso))
        .arg(tipo)
        .arg(stato)
        .arg(angolo);
}

QImage DisegnaIcona(GenereIcona genere, int tipo, int stato, int angolo) {
    QImage icona(kLato, kLato, QImage::Format_ARGB32);
    icona.fill(Qt::transparent);
    QPainter p(&icona);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kLato / 2.0, kLato / 2.0);
    p.rotate(angolo);
    const QColor c = ColoreStatoIcona(genere, stato);
    switch (genere) {
        case GenereIcona::Zona:
            Zona(p, tipo, c);
            break;
        case GenereIcona::Uscita:
            Uscita(p, tipo, c);
            break;
        case GenereIcona::Telecamera:
            Telecamera(p, tipo, c);
            break;
        case GenereIcona::PuntoAccesso:
            PuntoAccesso(p, tipo, c);
            break;
        case GenereIcona::Predefinita:
            Predefinita(p, c);
            break;
    }
    return icona;
}

bool ScriviIcone(const QString& cartella, QString* errore) {
    if (!QDir().mkpath(cartella)) {
        if (errore) *errore = QStringLiteral("cannot create ") + cartella;
        return false;
    }
    const QDir dir(cartella);
    for (const FamigliaIcone& f : FamiglieIcone()) {
        const bool predefinita = f.genere == GenereIcona::Predefinita;
        for (int tipo = 1; tipo <= f.tipi; ++tipo)
            for (int stato = 0; stato < f.stati; ++stato)
                for (int angolo : AngoliIcone()) {
                    if (predefinita && angolo != 0) continue;
                    const QString file = dir.filePath(NomeFileIcona(f, tipo, stato, angolo));
                    QImageWriter w(file, "ico");
                    if (!w.write(DisegnaIcona(f.genere, tipo, stato, angolo))) {
                        if (errore) *errore = file + QStringLiteral(": ") + w.errorString();
                        return false;
                    }
                }
    }
    return true;
}
