// The marks drawn in the neutral state: in placement mode (from the points
// editor for the element it is placing, from the records for the others) and
// while not logged in (from the records). A two-ended zone writes its second
// end back into its record, or into the placement values. Zones and outputs are state 0 as
// icons and 8 as symbols; an access point without sector shows "M.S.".
#include <algorithm>

#include "zub/frame/cliente_dati.h"
#include "zub/frame/sito_cliente.h"
#include "zub/maps/aggiorna_immagine.h"
#include "zub/maps/disegni_mappa.h"
#include "zub/maps/posto_segno.h"

namespace {

constexpr int kStatoIconaNeutro = 0;
constexpr int kStatoSimboloNeutro = 8;
constexpr int kStatoSenzaSettore = 3;

// Zones and outputs show the panel number they stand for when they have one.
int NumeroMostrato(int associato, int i) { return associato >= 1 ? associato : i; }

struct Conteggi {
    int zone = 0;
    int uscite = 0;
    int telecamere = 0;
    int puntiAccesso = 0;
};

// A count never reaches past the table that holds the elements.
template <typename Elenco>
int Limite(const Elenco& elenco, int massimo) {
    return std::clamp(static_cast<int>(elenco.size()) - 1, 0, massimo);
}

Conteggi Limitati(Conteggi c, const SitoCliente& sito) {
    c.zone = std::clamp(c.zone, 0, Limite(sito.ElencoZone, kMaxZone));
    c.uscite = std::clamp(c.uscite, 0, Limite(sito.ElencoUscite, kMaxUscite));
    c.telecamere = std::clamp(c.telecamere, 0, Limite(sito.ElencoTelecamere, kMaxTelecamere));
    c.puntiAccesso = std::clamp(c.puntiAccesso, 0, Limite(sito.ElencoPuntiAccesso, kMaxPuntiAccesso));
    return c;
}

Conteggi ConteggiCliente(const SitoCliente& sito) {
    const Dati_Cliente& m = sito.MappaCliente;
    return Limitati({m.NumZone, m.NumUscite, m.NumTelecamere, m.NumPuntiAccesso}, sito);
}

// A two-ended zone writes its second end back into what it was drawn from.
void ZonaNeutra(TelaMappa& tela, bool icone, int numero, float X, float Y, int tipo, int rotazione, int zoom,
                bool doppia, float& X2, float& Y2, int16_t& rotazione2, int zoom2) {
    if (!icone)
        Disegna_Zona_Simbolo(tela, numero, X, Y, kStatoSimboloNeutro);
    else if (doppia)
        Disegna_Zona_Doppia(tela, numero, X, Y, X2, Y2, tipo, rotazione, zoom, rotazione2, zoom2,
                            kStatoIconaNeutro);
    else
        Disegna_Zona(tela, numero, X, Y, tipo, rotazione, zoom, kStatoIconaNeutro);
}

void UscitaNeutra(TelaMappa& tela, bool icone, int numero, float X, float Y, int tipo, int rotazione,
                  int zoom) {
    if (icone)
        Disegna_Uscita(tela, numero, X, Y, tipo, rotazione, zoom, kStatoIconaNeutro);
    else
        Disegna_Uscita_Simbolo(tela, numero, X, Y, kStatoSimboloNeutro);
}

void TelecameraNeutra(TelaMappa& tela, bool icone, int numero, float X, float Y, int tipo, int rotazione,
                      int zoom) {
    if (icone)
        Disegna_Telecamera(tela, numero, X, Y, tipo, rotazione, zoom, kStatoIconaNeutro);
    else
        Disegna_Telecamera_Simbolo(tela, numero, X, Y, kStatoIconaNeutro);
}

void PuntoAccessoNeutro(TelaMappa& tela, bool icone, int numero, int settore, float X, float Y, int tipo,
                        int rotazione, int zoom) {
    const bool senzaSettore = settore == 0;
    const int stato = senzaSettore ? kStatoSenzaSettore : kStatoIconaNeutro;
    const QString testo = senzaSettore ? QStringLiteral("M.S.") : QStringLiteral("OFF");
    if (icone)
        Disegna_Punto_Accesso(tela, numero, settore, X, Y, tipo, rotazione, zoom, stato, testo);
    else
        Disegna_Punto_Accesso_Simbolo(tela, numero, settore, X, Y, stato, testo);
}

// What the points editor is placing: per kind the element number whose
// position the map took (0: none), with the editor's linked numbers and sector.
struct InPosizionamento {
    int zona = 0;
    int uscita = 0;
    int telecamera = 0;
    int puntoAccesso = 0;
    int zonaAssociata = 0;
    int uscitaAssociata = 0;
    int settore = 0;
};

void DisegnaNeutri(TelaMappa& tela, int mappa, const Conteggi& n, const InPosizionamento& p,
                   ValoriPosizionamento& v) {
    SitoCliente& sito = Cliente();
    const bool icone = sito.MappaCliente.VisualizzaIcone != 0;

    for (int i = 1; i <= n.zone; ++i) {
        if (i == p.zona) {
            if (Posizionato(v.PosZonaX, v.PosZonaY))
                ZonaNeutra(tela, icone, p.zonaAssociata > 0 ? p.zonaAssociata : i, v.PosZonaX, v.PosZonaY,
                           v.TipoIconaZona, v.RotazioneZona, v.ZoomZona, v.SecondoPuntoZona, v.PosZonaX2,
                           v.PosZonaY2, v.RotazioneZona2, v.ZoomZona2);
            continue;
        }
        Dati_Zona_Oc& z = sito.ElencoZone[i];
        if (SullaMappa(z, mappa))
            ZonaNeutra(tela, icone, NumeroMostrato(z.NumeroAssociato, i), z.PosX, z.PosY, z.TipoIcona,
                       z.Rotazione, z.Zoom, z.IconaDoppia, z.PosX2, z.PosY2, z.Rotazione2, z.Zoom2);
    }
    for (int i = 1; i <= n.uscite; ++i) {
        if (i == p.uscita) {
            if (Posizionato(v.PosOCX, v.PosOCY))
                UscitaNeutra(tela, icone, p.uscitaAssociata > 0 ? p.uscitaAssociata : i, v.PosOCX, v.PosOCY,
                             v.TipoIconaOC, v.RotazioneOC, v.ZoomOC);
            continue;
        }
        const Dati_Zona_Oc& o = sito.ElencoUscite[i];
        if (SullaMappa(o, mappa))
            UscitaNeutra(tela, icone, NumeroMostrato(o.NumeroAssociato, i), o.PosX, o.PosY, o.TipoIcona,
                         o.Rotazione, o.Zoom);
    }
    for (int i = 1; i <= n.telecamere; ++i) {
        if (i == p.telecamera) {
            if (Posizionato(v.PosCAMX, v.PosCAMY))
                TelecameraNeutra(tela, icone, i, v.PosCAMX, v.PosCAMY, v.TipoIconaCAM, v.RotazioneCAM,
                                 v.ZoomCAM);
            continue;
        }
        const Dati_Telecamera& c = sito.ElencoTelecamere[i];
        if (SullaMappa(c, mappa))
            TelecameraNeutra(tela, icone, i, c.PosX, c.PosY, c.TipoIcona, c.Rotazione, c.Zoom);
    }
    for (int i = 1; i <= n.puntiAccesso; ++i) {
        if (i == p.puntoAccesso) {
            if (Posizionato(v.PosPAX, v.PosPAY))
                PuntoAccessoNeutro(tela, icone, i, p.settore, v.PosPAX, v.PosPAY, v.TipoIconaPA,
                                   v.RotazionePA, v.ZoomPA);
            continue;
        }
        const Dati_Punto_Accesso& a = sito.ElencoPuntiAccesso[i];
        if (SullaMappa(a, mappa))
            PuntoAccessoNeutro(tela, icone, i, a.Settore, a.PosX, a.PosY, a.TipoIcona, a.Rotazione, a.Zoom);
    }
}

}  // namespace

void AggiornaImmagine::DisegnoPosizionamento(TelaMappa& tela, int mappa) {
    const SitoCliente& sito = Cliente();
    Conteggi n;
    if (conteggi_) {
        // While the installer edits the counts, the map follows the typed values.
        const CampiPosizionamento& c = *conteggi_;
        n = Limitati(
            {ConteggioCampo(c.txtConfigNum(0), kMaxZone), ConteggioCampo(c.txtConfigNum(1), kMaxUscite),
             ConteggioCampo(c.txtConfigNum(2), kMaxTelecamere),
             ConteggioCampo(c.txtConfigNum(3), kMaxPuntiAccesso)},
            sito);
    } else {
        // Without the settings window, the counts its load would show: a zone count is at least 1.
        n = ConteggiCliente(sito);
        n.zone = std::max(n.zone, std::min(1, Limite(sito.ElencoZone, kMaxZone)));
    }
    ValoriPosizionamento& v = posizionamento_;
    InPosizionamento p;
    if (campi_) {
        const CampiPosizionamento& c = *campi_;
        if (v.ZonaPosizionata) p.zona = NumeroCampo(c.txtNumLinea());
        if (v.OCPosizionata) p.uscita = NumeroCampo(c.txtNumOC());
        if (v.CAMPosizionata) p.telecamera = NumeroCampo(c.txtNumCAM());
        if (v.PAPosizionato) p.puntoAccesso = NumeroCampo(c.txtNumPA());
        p.zonaAssociata = NumeroCampo(c.txtZonaAssociata());
        p.uscitaAssociata = NumeroCampo(c.txtOCAssociato());
        p.settore = NumeroCampo(c.txtNumPartAssociata());
    }
    DisegnaNeutri(tela, mappa, n, p, v);
}

void AggiornaImmagine::DisegnoOffLine(TelaMappa& tela, int mappa) {
    DisegnaNeutri(tela, mappa, ConteggiCliente(Cliente()), {}, posizionamento_);
}
