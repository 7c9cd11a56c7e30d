#include "zub/editors/navigazione_punti.h"

#include <algorithm>

#include "common/controlla_range.h"
#include "common/testo.h"
#include "zub/editors/numeri_pagina.h"
#include "zub/frame/sito_cliente.h"
#include "zub/maps/valori_posizionamento.h"

std::optional<double> ValoreNumero(const QString& testo) {
    const QString t = TrimBlanks(testo);
    int i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    bool cifre = false;
    bool punto = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= u'0' && t[i] <= u'9') {
            cifre = true;
        } else if (t[i] == u'.' && !punto) {
            punto = true;
        } else {
            return std::nullopt;
        }
    }
    if (!cifre) return std::nullopt;
    return LeggiNumero(t);
}

namespace {
QString TestoRange(const QString& testo, int minimo, int massimo) {
    return ControllaRangeTesto(testo, minimo, massimo).testo;
}

// The number a box's text begins with, whole and within 16 bits.
int ValoreIniziale(const QString& testo) { return TestoRange(testo, -32768, 32767).toInt(); }
}  // namespace

NavigazionePunti::NavigazionePunti(SitoCliente& sito, ValoriPosizionamento& valori, VistaNavigazione& vista)
    : sito_(sito), valori_(valori), vista_(vista) {}

int NavigazionePunti::Corrente(PaginaPunti pagina) const { return correnti_[static_cast<int>(pagina)]; }

void NavigazionePunti::ImpostaCorrente(PaginaPunti pagina, int n) { correnti_[static_cast<int>(pagina)] = n; }

int NavigazionePunti::Conteggio(PaginaPunti pagina) const {
    const ConteggiPunti c = Conteggi(sito_);
    switch (pagina) {
        case PaginaPunti::Zone:
            return c.NumZone;
        case PaginaPunti::Uscite:
            return c.NumUscite;
        case PaginaPunti::Telecamere:
            return c.NumTelecamere;
        case PaginaPunti::PuntiAccesso:
            break;
    }
    return c.NumPuntiAccesso;
}

void NavigazionePunti::PulisciPosizionata(PaginaPunti pagina) {
    switch (pagina) {
        case PaginaPunti::Zone:
            valori_.ZonaPosizionata = false;
            return;
        case PaginaPunti::Uscite:
            valori_.OCPosizionata = false;
            return;
        case PaginaPunti::Telecamere:
            valori_.CAMPosizionata = false;
            return;
        case PaginaPunti::PuntiAccesso:
            valori_.PAPosizionato = false;
            return;
    }
}

void NavigazionePunti::RegolaNumero(PaginaPunti pagina) {
    PulisciPosizionata(pagina);
    const std::optional<double> valore = ValoreNumero(vista_.TestoNumero(pagina));
    if (!valore) return;
    if (!(*valore >= 1) || *valore > Conteggio(pagina)) {
        vista_.Beep();
        vista_.ImpostaTestoNumero(pagina, QStringLiteral("1"));
        vista_.Beep();
        vista_.ImpostaTestoNumero(pagina, QStringLiteral("1"));
        return;
    }
    const int precedente = Corrente(pagina);
    vista_.Salva(pagina, precedente);
    ImpostaCorrente(pagina, static_cast<int>(ArrotondaPari(*valore)));
    vista_.Carica(pagina, Corrente(pagina));
    if (pagina != PaginaPunti::Zone) return;
    // An inactive zone has no map of its own yet: it takes the one the
    // installer was working on.
    const int zona = Corrente(PaginaPunti::Zone);
    if (ElementoValido(sito_.ElencoZone, zona) && !sito_.ElencoZone[zona].Attivo &&
        ElementoValido(sito_.ElencoZone, precedente)) {
        vista_.ImpostaTestoMappa(pagina, TestoNumero(sito_.ElencoZone[precedente].NumMappa));
    }
}

void NavigazionePunti::Successivo(PaginaPunti pagina) {
    const int v = ValoreIniziale(vista_.TestoNumero(pagina));
    vista_.ImpostaTestoNumero(pagina, v >= Conteggio(pagina) ? QStringLiteral("1") : TestoNumero(v + 1));
}

void NavigazionePunti::Precedente(PaginaPunti pagina) {
    const int v = ValoreIniziale(vista_.TestoNumero(pagina));
    vista_.ImpostaTestoNumero(pagina, v <= 1 ? TestoNumero(Conteggio(pagina)) : TestoNumero(v - 1));
}

void NavigazionePunti::RegolaPagina(int tab) {
    PaginaPunti pagina;
    switch (tab) {
        case kTabZone:
            pagina = PaginaPunti::Zone;
            break;
        case kTabUscite:
            pagina = PaginaPunti::Uscite;
            break;
        case kTabTelecamere:
            pagina = PaginaPunti::Telecamere;
            break;
        case kTabPuntiAccesso:
            pagina = PaginaPunti::PuntiAccesso;
            break;
        default:
            return;
    }
    // The installer's edits of the element shown are kept; a page without
    // elements has nothing to keep.
    const int corrente = Corrente(pagina);
    if (corrente >= 1 && corrente <= Conteggio(pagina)) vista_.Salva(pagina, corrente);
    ImpostaCorrente(pagina, 1);
    vista_.Carica(pagina, 1);
    vista_.ImpostaTestoNumero(pagina, QStringLiteral("1"));
}

void NavigazionePunti::RegolaMappa(PaginaPunti pagina) {
    const EsitoRange esito = ControllaRangeTesto(vista_.TestoMappa(pagina), 1, kMappaMassima);
    vista_.ImpostaTestoMappa(pagina, esito.testo);
    if (!esito.inRange) {
        vista_.Beep();
        return;
    }
    const int mappa = esito.testo.toInt();
    if (mappa > 0) vista_.PremiMappa(mappa - 1);
}

void NavigazionePunti::UscitaNumeroOC() {
    const EsitoRange esito =
        ControllaRangeTesto(vista_.TestoNumero(PaginaPunti::Uscite), 1, Conteggio(PaginaPunti::Uscite));
    vista_.ImpostaTestoNumero(PaginaPunti::Uscite, esito.testo);
    if (!esito.inRange) vista_.Beep();
}
