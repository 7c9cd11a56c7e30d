#include "zub/editors/numeri_pagina.h"

#include <algorithm>

#include "common/testo.h"
#include "zub/frame/sito_cliente.h"

int NumeroBox(const QString& testo, int minimo, int massimo) {
    const double v = ArrotondaPari(LeggiNumero(testo));
    if (!(v >= minimo)) return minimo;
    if (v > massimo) return massimo;
    return static_cast<int>(v);
}

QString TestoNumero(int valore) { return QString::number(valore); }

namespace {
int Dimensione(int conteggio, std::size_t righe) {
    return std::clamp(conteggio, 0, static_cast<int>(righe) - 1);
}
}  // namespace

ConteggiPunti Conteggi(const SitoCliente& sito) {
    const Dati_Cliente& m = sito.MappaCliente;
    return {Dimensione(m.NumZone, sito.ElencoZone.size()), Dimensione(m.NumUscite, sito.ElencoUscite.size()),
            Dimensione(m.NumTelecamere, sito.ElencoTelecamere.size()),
            Dimensione(m.NumPuntiAccesso, sito.ElencoPuntiAccesso.size())};
}

std::optional<int> OpzioneRotazione(int gradi) {
    if (gradi < 0 || gradi > 315 || gradi % 45 != 0) return std::nullopt;
    return gradi / 45;
}

std::optional<int> OpzioneZoom(int passo) {
    switch (passo) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 2:
            return 2;
        case -1:
            return 3;
        case -2:
            return 4;
        default:
            return std::nullopt;
    }
}

bool OpzioneIcone(const SitoCliente& sito) { return sito.MappaCliente.VisualizzaIcone == 1; }
bool OpzioneLog(const SitoCliente& sito) { return sito.MappaCliente.VisualizzaLog == 1; }
bool OpzioneAudio(const SitoCliente& sito) { return sito.MappaCliente.AudioAttivo == 1; }
