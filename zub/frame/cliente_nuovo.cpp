#include "cliente_nuovo.h"

#include <QStringList>

#include "zub/frame/impostazioni_zub.h"

bool CodiceSeiCifre(const QString& codice) {
    if (codice.size() != 6) return false;
    for (QChar c : codice)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString ControllaCodiciIniziali() {
    QStringList rifiutati;
    if (!CodiceSeiCifre(ImpostazioniZub::CodiceUtenteIniziale()))
        rifiutati << QStringLiteral("[cliente] CodiceUtenteIniziale");
    if (!CodiceSeiCifre(ImpostazioniZub::CodiceInstallatoreIniziale()))
        rifiutati << QStringLiteral("[cliente] CodiceInstallatoreIniziale");
    if (rifiutati.isEmpty()) return {};
    return ImpostazioniZub::PercorsoIni() + QStringLiteral(": ") + rifiutati.join(QStringLiteral(", "));
}

void Imposta_Default_Cliente(SitoCliente& sito, const QString& codiceUtente,
                             const QString& codiceInstallatore) {
    sito = SitoCliente();
    Dati_Cliente& m = sito.MappaCliente;
    m.NumMappe = 1;
    m.PortaCOM = 1;
    if (CodiceSeiCifre(codiceUtente)) {
        m.CodiceConnessione = codiceUtente;
        m.CodiciAccount[1] = codiceUtente;
    }
    if (CodiceSeiCifre(codiceInstallatore)) m.CodiceInstallatore = codiceInstallatore;
    m.SettoriAbilitati[0] = 1;
    m.NumZone = 10;
    m.NumUscite = 8;
    m.NumRele = 0;
    m.NumPuntiAccesso = 0;
    m.UsoSocket = 0;
    m.TipoLink = 1;
    for (int z = 1; z <= kMaxZone; ++z) {
        sito.ElencoZone[z].NumMappa = 1;
        sito.ElencoZone[z].Settore = 1;
        sito.ElencoZone[z].VisualizzaNumero = 1;
        auto& b = sito.MessaggiZone[z].Byte;
        b[0] = 0;
        for (int k = 1; k <= 6; ++k) b[k] = 1;
    }
    for (int u = 1; u <= kMaxUscite; ++u) {
        sito.ElencoUscite[u].NumMappa = 1;
        sito.ElencoUscite[u].VisualizzaNumero = 1;
    }
    for (int t = 1; t <= kMaxTelecamere; ++t) {
        sito.ElencoTelecamere[t].NumMappa = 1;
        sito.ElencoTelecamere[t].VisualizzaNumero = 1;
    }
    sito.CodiciOperatore.NumCodici = 0;
}
