#include "zub/maps/disegno_zona_doppia.h"

#include <QPolygon>

#include "zub/frame/cliente_dati.h"
#include "zub/frame/sito_cliente.h"
#include "zub/link/stato_tabelle.h"
#include "zub/maps/colori_segni.h"
#include "zub/maps/disegno_zona.h"
#include "zub/maps/icona_segno.h"
#include "zub/maps/superficie_mappa.h"
#include "zub/maps/tela_mappa.h"

namespace {

using namespace colori_segni;

// A corner of the beam polygon in whole pixels.
QPoint Angolo(double x, double y) { return QPoint(DivisioneIntera(x, 15), DivisioneIntera(y, 15)); }

// The alarm beam between the ends, by the first end's rotation, with the pen and fill in force.
void Fascio(TelaMappa& c, int r, double X, double Y, double X2, double Y2, double W3, double H2, double H3) {
    SuperficieMappa& s = c.superficie;
    if (r == 0 || r == 180) {
        s.Riquadro(*c.strato, X - W3, Y + H2, X2 + W3, Y2 - H2, kRosso);
    } else if (r == 90 || r == 270) {
        s.Riquadro(*c.strato, X - H2, Y - W3, X2 + H2, Y2 + W3, kRosso);
    } else if (r == 135 || r == 315) {
        s.Poligono(*c.strato, QPolygon({Angolo(X - H3, Y + W3), Angolo(X + H3, Y - W3),
                                        Angolo(X2 + H3, Y2 - W3), Angolo(X2 - H3, Y2 + W3)}));
    } else {
        s.Poligono(*c.strato, QPolygon({Angolo(X - H3, Y - W3), Angolo(X + H3, Y + W3),
                                        Angolo(X2 + H3, Y2 + W3), Angolo(X2 - H3, Y2 - W3)}));
    }
}

const QColor* ColoreCollegamento(int stato) {
    switch (stato) {
        case 0:
            return &kArgento;
        case 1:
            return &kVerde;
        case 2:
            return &kRossoScuro;
        case 3:
            return &kAmbra;
        default:
            return nullptr;
    }
}

}  // namespace

void DisegnaZonaDoppia(TelaMappa& c, int n, double X, double Y, float& X2, float& Y2, int tipoIcona, int r,
                       int z, std::int16_t& r2, int stato) {
    if (n < 1 || n > StatoTabelle::kZone || !c.strato) return;
    SuperficieMappa& s = c.superficie;
    const Dati_Zona_Oc& zona = Cliente().ElencoZone[static_cast<std::size_t>(n)];

    const auto [W, H] = PosaIcona(c, QStringLiteral("sens"), tipoIcona, stato, r, z, X, Y);
    const double ax = X - DivisioneIntera(W, 2) + 100;
    const double ay = Y - H;
    const double H2 = DivisioneIntera(H, 2), H3 = DivisioneIntera(H, 3), W3 = DivisioneIntera(W, 3);

    s.ImpostaLarghezzaPenna(8);
    if (c.tabelle.stato_allarme_zone[n] == 1) {
        if (Cliente().MappaCliente.VistaNuovoAllarme == 1) {
            s.ImpostaLarghezzaPenna(4);
            s.ImpostaColoreRiempimento(kRosso);
            s.ImpostaColoreTesto(kRosso);
            s.ImpostaStileRiempimento(SuperficieMappa::Riempimento::CroceDiagonale);
            Fascio(c, r, X, Y, X2, Y2, W3, H2, H3);
        } else {
            s.CerchioVuoto(*c.strato, X, Y, W - DivisioneIntera(W, 3), kRosso);
        }
        s.ImpostaColoreTesto(kRosso);
    } else {
        s.ImpostaColoreTesto(kBlu);
    }
    s.ImpostaGrassetto(true);

    s.ImpostaLarghezzaPenna(15);
    s.ImpostaPosizione(ax, ay);
    double bx = ax, by = ay;
    if (zona.VisualizzaNumero == 1) {
        const int w = LarghezzaEtichetta(n);
        const int o = SpostamentoEtichetta(z);
        EtichettaSegno(c, ax, ay, w, o, kBianco, QStringLiteral("ZN %1").arg(n));
        bx = ax + w;
        by = ay + o;
    }
    CondizioniZonaIcona(c, n, X, Y, bx, by);

    r2 = static_cast<std::int16_t>(r < 180 ? r + 180 : r - 180);
    PosaIcona(c, QStringLiteral("sens"), tipoIcona, stato, r2, z, X2, Y2);

    s.ImpostaLarghezzaPenna(9);
    if (X - 100 < X2 && X2 < X + 100) X2 = static_cast<float>(X);
    if (Y - 100 < Y2 && Y2 < Y + 100) Y2 = static_cast<float>(Y);
    if (const QColor* colore = ColoreCollegamento(stato)) s.Linea(*c.strato, X, Y, X2, Y2, *colore);
}
