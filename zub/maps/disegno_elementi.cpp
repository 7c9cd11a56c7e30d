#include "zub/maps/disegno_elementi.h"

#include <QGuiApplication>
#include <QPalette>
#include <cstddef>

#include "zub/frame/cliente_dati.h"
#include "zub/frame/sito_cliente.h"
#include "zub/maps/colori_segni.h"
#include "zub/maps/icona_segno.h"
#include "zub/maps/superficie_mappa.h"
#include "zub/maps/tela_mappa.h"

namespace {

using namespace colori_segni;

// The record at n of a table numbered from 1 up to massimo.
template <typename Elenco>
const typename Elenco::value_type* Al(const Elenco& elenco, int n, int massimo) {
    if (n < 1 || n > massimo || n >= static_cast<int>(elenco.size())) return nullptr;
    return &elenco[static_cast<std::size_t>(n)];
}

const Dati_Zona_Oc* Uscita(int n) { return Al(Cliente().ElencoUscite, n, kMaxUscite); }
const Dati_Telecamera* Telecamera(int n) { return Al(Cliente().ElencoTelecamere, n, kMaxTelecamere); }
const Dati_Punto_Accesso* PuntoAccesso(int n) {
    return Al(Cliente().ElencoPuntiAccesso, n, kMaxPuntiAccesso);
}

QColor FacciaPulsante() { return QGuiApplication::palette().color(QPalette::Button); }

// The label anchor of cameras and access points, as of zones.
double AncoraX(double X, double W) { return X - DivisioneIntera(W, 2) + 100; }

int LarghezzaSettore(int settore) {
    if (settore < 10) return 500;
    if (settore < 100) return 600;
    return 700;
}

// An access point's bar and text by its state code.
struct EtichettaAccesso {
    QColor barra;
    QString testo;
};
EtichettaAccesso PerStato(int stato, int settore, const QString& testo) {
    const QString conSettore = testo.trimmed() + u' ' + QString::number(settore);
    const QString ms = QStringLiteral("M.S.");
    switch (stato) {
        case 0:
        case 1:
            return {kBianco, settore == 0 ? ms : conSettore};
        case 4:
            return {kArgento, conSettore};
        case 3:
            if (settore == 0) return {FacciaPulsante(), ms};
            break;
        default:
            break;
    }
    return {kRosso, conSettore};
}

// Solid fill in the state colour, kept for the marks drawn after.
void RiempiPieno(SuperficieMappa& s, const QColor& colore) {
    s.ImpostaStileRiempimento(SuperficieMappa::Riempimento::Pieno);
    s.ImpostaColoreRiempimento(colore);
}

// The number of an output or camera symbol at its text place, blue and bold.
void NumeroSimbolo(TelaMappa& c, int n, double x, double y) {
    SuperficieMappa& s = c.superficie;
    s.ImpostaPosizione(x, y);
    s.ImpostaColoreTesto(kBlu);
    s.ImpostaGrassetto(true);
    s.Stampa(*c.strato, QStringLiteral(" %1 ").arg(n));
}

}  // namespace

void DisegnaUscitaIcona(TelaMappa& c, int n, double X, double Y, int tipoIcona, int rotazione, int zoom,
                        int stato) {
    const Dati_Zona_Oc* u = Uscita(n);
    if (!u || !c.strato) return;
    const auto [W, H] = PosaIcona(c, QStringLiteral("out"), tipoIcona, stato, rotazione, zoom, X, Y);
    if (u->VisualizzaNumero != 1) return;
    SuperficieMappa& s = c.superficie;
    s.ImpostaColoreTesto(kBlu);
    s.ImpostaGrassetto(true);
    s.ImpostaLarghezzaPenna(15);
    EtichettaSegno(c, X - DivisioneIntera(W, 3), Y - H, LarghezzaEtichetta(n), SpostamentoEtichetta(zoom),
                   kBianco, QStringLiteral("OC %1").arg(n));
}

void DisegnaTelecameraIcona(TelaMappa& c, int n, double X, double Y, int tipoIcona, int rotazione, int zoom,
                            int stato) {
    const Dati_Telecamera* t = Telecamera(n);
    if (!t || !c.strato) return;
    const auto [W, H] = PosaIcona(c, QStringLiteral("cam"), tipoIcona, stato, rotazione, zoom, X, Y);
    c.superficie.ImpostaLarghezzaPenna(15);
    if (t->VisualizzaNumero != 1) return;
    EtichettaSegno(c, AncoraX(X, W), Y - H, LarghezzaEtichetta(n), SpostamentoEtichetta(zoom), kBianco,
                   QStringLiteral("CM %1").arg(n));
    c.superficie.ImpostaColoreTesto(kBlu);
}

void DisegnaPuntoAccessoIcona(TelaMappa& c, int n, int settore, double X, double Y, int tipoIcona,
                              int rotazione, int zoom, int stato, const QString& testo) {
    const Dati_Punto_Accesso* a = PuntoAccesso(n);
    if (!a || !c.strato) return;
    const auto [W, H] = PosaIcona(c, QStringLiteral("pacc"), tipoIcona, stato, rotazione, zoom, X, Y);
    c.superficie.ImpostaLarghezzaPenna(15);
    if (a->VisualizzaNome != 1) return;
    const EtichettaAccesso e = PerStato(stato, settore, testo);
    EtichettaSegno(c, AncoraX(X, W), Y - H, LarghezzaSettore(settore), SpostamentoEtichetta(zoom), e.barra,
                   e.testo);
    c.superficie.ImpostaColoreTesto(kBlu);
}

void DisegnaUscitaSimbolo(TelaMappa& c, int n, double X, double Y, int stato) {
    const Dati_Zona_Oc* u = Uscita(n);
    if (!u || !c.strato) return;
    SuperficieMappa& s = c.superficie;
    s.ImpostaLarghezzaPenna(8);
    const QColor* colore = stato == 0 ? &kVerde : stato == 1 ? &kRosso : stato == 8 ? &kArgento : nullptr;
    if (colore) {
        RiempiPieno(s, *colore);
        s.Cerchio(*c.strato, X, Y, 100, *colore);
    }
    if (u->VisualizzaNumero == 1) NumeroSimbolo(c, n, X + 150, Y - 100);
}

void DisegnaTelecameraSimbolo(TelaMappa& c, int n, double X, double Y, int stato) {
    const Dati_Telecamera* t = Telecamera(n);
    if (!t || !c.strato) return;
    SuperficieMappa& s = c.superficie;
    s.ImpostaLarghezzaPenna(8);
    const QColor* colore = stato == 0 ? &kArgento : stato == 1 ? &kCiano : nullptr;
    if (colore) {
        RiempiPieno(s, *colore);
        s.Ellisse(*c.strato, X, Y, 100, 200, kBlu);
    }
    if (t->VisualizzaNumero == 1) NumeroSimbolo(c, n, X + 100, Y - 100);
}

void DisegnaPuntoAccessoSimbolo(TelaMappa& c, int n, int settore, double X, double Y, int stato,
                                const QString& testo) {
    const Dati_Punto_Accesso* a = PuntoAccesso(n);
    if (!a || !c.strato) return;
    SuperficieMappa& s = c.superficie;
    s.ImpostaLarghezzaPenna(8);
    static const QColor* const kColori[] = {&kGrigioChiaro, &kVerde, &kRosso, &kBluMedio, &kArgento};
    if (stato >= 0 && stato <= 4)
        s.RiquadroPieno(*c.strato, X - 200, Y - 200, X + 200, Y + 200, *kColori[stato]);
    s.ImpostaPosizione(X - 200, Y - 450);
    s.ImpostaColoreTesto(kBlu);
    s.ImpostaGrassetto(true);
    s.Stampa(*c.strato, a->VisualizzaNome == 1 ? testo + u' ' + QString::number(settore) : testo);
}
