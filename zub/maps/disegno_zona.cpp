#include "zub/maps/disegno_zona.h"

#include <QImage>
#include <algorithm>

#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/link/stato_tabelle.h"
#include "zub/maps/colori_segni.h"
#include "zub/maps/icona_segno.h"
#include "zub/maps/icone_mappa.h"
#include "zub/maps/superficie_mappa.h"

namespace {

using namespace colori_segni;

constexpr int kMsgTitoloBolla = 124;
constexpr int kMsgInseritaEsclusa = 265;

// The bubble rows, in the order they are tested and printed.
struct RigaBolla {
    StatoTabelle::TabellaZone StatoTabelle::*tabella;
    int byte;  // of MessaggiZone
    int messaggio;
};
constexpr RigaBolla kRigheBolla[] = {
    {&StatoTabelle::stato_battb_zone, 5, 125},        {&StatoTabelle::stato_sopravv_zone, 3, 126},
    {&StatoTabelle::stato_antimask_zone, 6, 127},     {&StatoTabelle::stato_anomalia_zone, 1, 239},
    {&StatoTabelle::stato_disqualifica_zone, 2, 240}, {&StatoTabelle::stato_lentisporche_zone, 4, 241},
};

bool ZonaValida(int n) { return n >= 1 && n <= StatoTabelle::kZone; }

const Dati_Messaggi_Zona& Messaggi(int n) { return Cliente().MessaggiZone[static_cast<std::size_t>(n)]; }

// The alarm ring: a hatch sets its own fill, a plain ring is drawn unfilled,
// so a fill left by an earlier mark never covers the icon.
void CerchioAllarme(TelaMappa& c, double X, double Y, double raggio) {
    SuperficieMappa& s = c.superficie;
    if (Cliente().MappaCliente.VistaNuovoAllarme == 1) {
        s.ImpostaLarghezzaPenna(6);
        s.ImpostaColoreRiempimento(kRosso);
        s.ImpostaStileRiempimento(SuperficieMappa::Riempimento::CroceDiagonale);
        s.Cerchio(*c.strato, X, Y, raggio, kRosso);
    } else {
        s.CerchioVuoto(*c.strato, X, Y, raggio, kRosso);
    }
}

// The armed dot; true when the zone is also bypassed.
bool PuntoInserita(TelaMappa& c, int n, double X, double Y) {
    if (c.tabelle.stato_attiva_zone[n] != 1 || Messaggi(n).Byte[0] != 1) return false;
    c.superficie.ImpostaLarghezzaPenna(5);
    c.superficie.CerchioVuoto(*c.strato, X - 300, Y - 150, 10, kRosso);
    return c.tabelle.stato_esclus_zone[n] == 1;
}

void Bolla(TelaMappa& c, int n, double bx, double by, bool inseritaEsclusa) {
    bool condizione = inseritaEsclusa;
    for (const RigaBolla& r : kRigheBolla) condizione = condizione || (c.tabelle.*r.tabella)[n] == 1;
    if (!condizione) return;
    SuperficieMappa& s = c.superficie;
    s.ImpostaColoreTesto(kRosso);
    s.ImpostaLarghezzaPenna(2);
    s.ImpostaPosizione(bx + 500, by + 200);
    s.Stampa(*c.strato, Msg(kMsgTitoloBolla));
    qsizetype L = Msg(kMsgTitoloBolla).size();
    s.ImpostaColoreTesto(kRossoScuro);
    const auto riga = [&](int messaggio) {
        s.ImpostaPosizione(bx + 500, s.Posizione().y());
        s.Stampa(*c.strato, Msg(messaggio));
        L = std::max(L, Msg(messaggio).size());
    };
    for (const RigaBolla& r : kRigheBolla) {
        if ((c.tabelle.*r.tabella)[n] != 1 || Messaggi(n).Byte[static_cast<std::size_t>(r.byte)] != 1)
            continue;
        if (r.tabella == &StatoTabelle::stato_battb_zone)
            c.BatteriaBassaMostrata[static_cast<std::size_t>(n)] = true;
        riga(r.messaggio);
    }
    if (inseritaEsclusa) riga(kMsgInseritaEsclusa);
    // Computed in int, so a long row still gets its frame.
    const int larghezza = 120 * static_cast<int>(std::min<qsizetype>(L, 100000));
    s.RiquadroVuoto(*c.strato, bx + 400, by + 150, bx + 400 + larghezza, s.Posizione().y() + 50, kNero);
    s.ImpostaColoreTesto(kBlu);
}

// The low-battery row goes with a cleared picture once the condition is over.
void FineBatteriaBassa(TelaMappa& c, int n) {
    bool& mostrata = c.BatteriaBassaMostrata[static_cast<std::size_t>(n)];
    if (c.tabelle.stato_battb_zone[n] == 0 && mostrata) {
        mostrata = false;
        c.AttivaClearScreen = true;
    }
}

}  // namespace

void DisegnaZonaIcona(TelaMappa& c, int n, double X, double Y, int tipoIcona, int rotazione, int zoom,
                      int stato) {
    if (!ZonaValida(n) || !c.strato) return;
    SuperficieMappa& s = c.superficie;
    const Dati_Zona_Oc& zona = Cliente().ElencoZone[static_cast<std::size_t>(n)];

    const auto [W, H] = PosaIcona(c, QStringLiteral("sens"), tipoIcona, stato, rotazione, zoom, X, Y);
    const double ax = X - DivisioneIntera(W, 2) + 100;
    const double ay = Y - H;

    s.ImpostaLarghezzaPenna(8);
    if (c.tabelle.stato_allarme_zone[n] == 1) {
        CerchioAllarme(c, X, Y, W - DivisioneIntera(W, 3));
        s.ImpostaColoreTesto(kRosso);
    } else {
        s.ImpostaColoreTesto(kBlu);
    }
    s.ImpostaGrassetto(true);

    s.ImpostaLarghezzaPenna(15);
    s.ImpostaPosizione(ax, ay);
    double bx = ax;
    const double by = ay;
    if (zona.VisualizzaNumero == 1) {
        const int w = LarghezzaEtichetta(n);
        EtichettaSegno(c, ax, ay, w, SpostamentoEtichetta(zoom), kBianco, QStringLiteral("ZN %1").arg(n));
        bx = ax + w;
        s.ImpostaColoreTesto(kBlu);
    }

    CondizioniZonaIcona(c, n, X, Y, bx, by);
}

void CondizioniZonaIcona(TelaMappa& c, int n, double X, double Y, double bx, double by) {
    if (!c.loggato || !ZonaValida(n)) return;
    if (Cliente().ElencoZone[static_cast<std::size_t>(n)].BoxMessaggi)
        Bolla(c, n, bx, by, PuntoInserita(c, n, X, Y));
    FineBatteriaBassa(c, n);
}

void DisegnaZonaSimbolo(TelaMappa& c, int n, double X, double Y, int stato) {
    if (!ZonaValida(n) || !c.strato) return;
    SuperficieMappa& s = c.superficie;
    const Dati_Zona_Oc& zona = Cliente().ElencoZone[static_cast<std::size_t>(n)];

    s.ImpostaLarghezzaPenna(8);
    const QColor* colore = nullptr;
    switch (stato) {
        case 0:
            colore = &kVerde;
            break;
        case 1:
            colore = &kRosso;
            break;
        case 2:
            colore = &kMagenta;
            break;
        case 3:
            colore = &kGiallo;
            break;
        case 8:
            colore = &kArgento;
            break;
        default:
            break;
    }
    if (colore) s.RiquadroPieno(*c.strato, X - 175, Y - 100, X + 175, Y + 100, *colore);

    s.ImpostaPosizione(X - 145, Y - 90);
    s.ImpostaColoreTesto(kBlu);
    s.ImpostaGrassetto(true);
    s.Stampa(*c.strato,
             QStringLiteral(" %1%2").arg(n).arg(n < 10 ? QStringLiteral("  ") : QStringLiteral(" ")));

    if (!c.loggato) return;
    if (c.tabelle.stato_allarme_zone[n] == 1) {
        s.ImpostaLarghezzaPenna(6);
        CerchioAllarme(c, X, Y, 400);
    }
    if (zona.BoxMessaggi) {
        PuntoInserita(c, n, X, Y);
        Bolla(c, n, X - 145, Y - 90, false);
    }
    FineBatteriaBassa(c, n);
}
