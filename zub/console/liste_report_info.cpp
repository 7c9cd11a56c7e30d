#include "zub/console/liste_report_info.h"

#include "zub/link/stato_sistema_x.h"

void UnisciRighe(QStringList& entrata, ListaRighe& mostrata) {
    // Called for every zone of a pass: nothing to merge must cost nothing.
    if (entrata.isEmpty()) return;
    mostrata.InserisciInCima(entrata);
    entrata.clear();
}

void RiempiInfoList(QStringList& InfoList, const StatoSistemaX& sistema) {
    for (int tipo = 0; tipo < StatoSistemaX::kTipiPeriferica; ++tipo) {
        const DatiPeriferica& p = sistema.Periferica(tipo);
        for (int unita = 0; unita <= DatiPeriferica::kUnita; ++unita) {
            const QString& testo = p.stato_ATTENZIONE_STRINGA[unita];
            if (!testo.isEmpty()) InfoList.append(testo);
        }
    }
}
