#include "zub/maps/reazioni_evento.h"

#include "zub/frame/cliente_dati.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/vista_link.h"
#include "zub/maps/avvio_oculo.h"
#include "zub/maps/registro_giornaliero.h"
#include "zub/maps/stato_mappe.h"
#include "zub/maps/vista_passaggio.h"

ReazioniEvento::ReazioniEvento(StatoMappe& stato, VistaPassaggio& vista, VistaFinestra& finestra,
                               RegistroGiornaliero& registro, AvvioOculo& oculo)
    : stato_(stato),
      vista_(vista),
      finestra_(finestra),
      registro_(registro),
      oculo_(oculo),
      testoOra_(TempoZub::Ora().toString(QStringLiteral("HH:mm:ss"))),
      prefisso_(testoOra_ + QStringLiteral(" - ")) {}

QString ReazioniEvento::NumeroTesto(int n) { return n < 0 ? QString::number(n) : u' ' + QString::number(n); }

QString ReazioniEvento::Riga(const QString& evento, int n, const QString& descrizione) {
    return QStringLiteral("> ") + Ora() + QStringLiteral(" - ") + evento + u' ' + NumeroTesto(n) +
           QStringLiteral(" -> ") + descrizione + u' ';
}

void ReazioniEvento::PrefissoOra() { stato_.TmpStringaSegnalazioni = prefisso_; }

void ReazioniEvento::Lampeggio() {
    if (Zub().ModoManager && finestra_.FinestraNonNormale()) finestra_.AbilitaTmrFlash();
}

void ReazioniEvento::Pozzi(const QString& riga, const Dati_Zona_Oc& e) {
    const Dati_Cliente& m = Cliente().MappaCliente;
    if (m.VisualizzaLog == 1 && stato_.Report_Aperto && !riga.isEmpty()) vista_.AggiungiList1(riga);
    if (m.SalvaLogEventi == 1 && !riga.isEmpty()) registro_.ScriviRiga(riga);
    if (e.AzioniLog.IncludiInEmail == 1) stato_.TestoEmail += u'\n' + riga;
}

void ReazioniEvento::PozziCondizione(const QString& riga, std::uint8_t byte, const Dati_Zona_Oc& e) {
    if (byte == 1) Pozzi(riga, e);
}

void ReazioniEvento::Fonia(const QString& evento, int n, const QString& descrizione) {
    stato_.tmpAudioStringa +=
        QStringLiteral(" . ") + evento + u' ' + NumeroTesto(n) + QStringLiteral(" .. ") + descrizione;
}

void ReazioniEvento::Registrazione(const Dati_Zona_Oc& e) {
    const SitoCliente& sito = Cliente();
    const int c = e.AzioniTelecamera.TelecameraAssociata;
    if (c < 1 || c > kMaxTelecamere || c >= int(sito.ElencoTelecamere.size()) ||
        c >= int(sito.ElencoTelecamereExtra.size()))
        return;
    const auto k = static_cast<std::size_t>(c);
    vista_.SfondoRossoSSCommand5();
    const QStringList argomenti =
        ArgomentiRegistrazione(Zub().NumCliente, c, sito.ElencoTelecamere[k], sito.ElencoTelecamereExtra[k],
                               e.AzioniTelecamera.TempoRegistrazione);
    ZUB_TRACE(QStringLiteral(" >>> [Aggiorna_Immagine] : Telecamera ") + NumeroTesto(c) +
              QStringLiteral(" , variabile : Tmpcmd : ") + TmpcmdSenzaPassword(argomenti));
    oculo_.Avvia(argomenti);
}
