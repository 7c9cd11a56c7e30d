#include "layout_settori.h"

#include <algorithm>

#include "zub/frame/bit_helpers.h"

PannelloSettori CalcolaPannelloSettori(const StatoCliente& stato, const Dati_Cliente& cliente) {
    PannelloSettori p;
    const int n = std::clamp<int>(stato.NumSettoriAbilitati, 0, kPannelliSettore);
    const bool colonna = n <= kEtichetteSettore;
    for (int i = 1; i <= n; ++i) {
        const int s = stato.ElencoSettoriAbilitati[std::size_t(i)];
        // A damaged list may name a sector that does not exist.
        if (s < 1 || s > kPannelliSettore) continue;
        PannelloSettori::Pannello& pannello = p.pannelli[std::size_t(s - 1)];
        pannello.visibile = true;
        const QString& nome = cliente.NomiSettori[std::size_t(s)];
        if (colonna) {
            pannello.posto = QPoint(60, (i - 1) * 480 + 60);
            PannelloSettori::Etichetta& e = p.etichette[std::size_t(i - 1)];
            e = {true, nome, QPoint(480, (i - 1) * 480 + 60)};
        } else {
            pannello.posto = QPoint(((i - 1) % 4) * 420 + 60, ((i - 1) / 4) * 480 + 60);
            pannello.tooltip = nome;
        }
    }
    return p;
}

RigheSettoriClassici CalcolaRigheSettoriClassici(const Dati_Cliente& cliente) {
    RigheSettoriClassici r;
    for (int i = 0; i < 5; ++i) {
        RigheSettoriClassici::Riga& riga = r.righe[std::size_t(i)];
        if (Bit_Test(cliente.SettoriAbilitati[0], i)) {
            riga = {true, QStringLiteral(" -- "), cliente.NomiSettori[std::size_t(i)], true};
        } else if (i == 0 && !cliente.NomiSettori[0].isEmpty()) {
            riga = {true, std::nullopt, cliente.NomiSettori[0], true};
        }
    }
    return r;
}
