#include "settori_abilitati.h"

#include <QStringList>

#include "zub/frame/bit_helpers.h"

void Calcola_Settori_Abilitati(const Dati_Cliente& cliente, StatoCliente& stato) {
    stato.NumSettoriAbilitati = 0;
    stato.ElencoSettoriAbilitati.fill(0);
    if (cliente.TipoLink == 1) {
        for (int s = 1; s <= kMaxSettori; ++s)
            if (Bit_Test(cliente.SettoriAbilitati[(s - 1) / 8], (s - 1) % 8))
                stato.ElencoSettoriAbilitati[++stato.NumSettoriAbilitati] = static_cast<std::uint8_t>(s);
    } else {
        for (int b = 1; b <= 4; ++b)
            if (Bit_Test(cliente.SettoriAbilitati[0], b)) ++stato.NumSettoriAbilitati;
    }
}

void Imposta_Collegamento_IP(const Dati_Cliente& cliente, StatoCliente& stato) {
    if (cliente.UsoSocket == 1) {
        stato.UsoDNS = !cliente.NomeDNS.isEmpty();
        stato.UsoTCP = true;
        QStringList ottetti;
        for (int i = 1; i <= 4; ++i) ottetti << QString::number(cliente.IndirizzoIP[i]);
        stato.StrIP_KOVRA = ottetti.join(u'.');
    } else {
        stato.UsoTCP = false;
    }
}
