#include "zub/maps/aggiorna_immagine.h"

#include "zub/frame/cliente_dati.h"
#include "zub/frame/nome_file_log.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_console_link.h"
#include "zub/maps/stato_mappe.h"
#include "zub/maps/tela_mappa.h"
#include "zub/maps/vista_passaggio.h"

AggiornaImmagine::AggiornaImmagine(Collegamento& link, StatoMappe& stato, VistaPassaggio& vista,
                                   ZubTimer& TmrRiproduzioneFonie)
    : link_(link),
      stato_(stato),
      vista_(vista),
      TmrRiproduzioneFonie_(TmrRiproduzioneFonie),
      icone_(IconeMappa::CartellaIcone()) {}

void AggiornaImmagine::PulisciMappa(int mappa) {
    vista_.PulisciSegni(mappa);
    superfici_[static_cast<std::size_t>(mappa)].Pulisci();
}

namespace {
bool MappaValida(int n) { return n >= 1 && n <= kMaxMappe; }
}  // namespace

void AggiornaImmagine::Aggiorna_Immagine() {
    ++passaggi_;
    StatoLink& s = link_.Stato();
    const Dati_Cliente& m = Cliente().MappaCliente;
    const int mappa = ClienteStato().NumMappaAttiva;
    QString tmpStringa;

    ZUB_TRACE(QStringLiteral(" >>> [Aggiorna_Immagine] : attivato"));
    stato_.AllarmeMemoriaPendente = false;

    if (s.AttivaClearScreen) {
        s.AttivaClearScreen = false;
        ZUB_TRACE(QStringLiteral(" >>> [Aggiorna_Immagine] : AttivaClearScreen = TRUE "));
        if (MappaValida(mappa)) PulisciMappa(mappa);
    }
    if (stato_.MappaVisualizzataCambiata) {
        stato_.MappaVisualizzataCambiata = false;
        ZUB_TRACE(QStringLiteral(" >>> [Aggiorna_Immagine] : MappaVisualizzataCambiata = TRUE "));
        if (MappaValida(mappa)) vista_.RidisegnaMappa(mappa);
    }

    if (m.SalvaLogEventi == 1) {
        s.NomeFileLog = Nome_File_Log(TempoZub::Data());
        registro_.Apri(Zub().NumCliente, s.NomeFileLog);
    }

    if (MappaValida(mappa)) {
        ZUB_TRACE(QStringLiteral(" >>> [Aggiorna_Immagine] : Numero mappa visualizzata , valore variabile "
                                 "NumMappaAttiva : %1")
                      .arg(mappa));
        TelaMappa tela{vista_.StratoSegni(mappa),
                       superfici_[static_cast<std::size_t>(mappa)],
                       icone_,
                       link_.Tabelle(),
                       s.Dlogin == OKTAR_SET,
                       s.AttivaClearScreen,
                       stato_.BatteriaBassaMostrata};
        // Only the marks at their places: no event, no state table touched.
        if (stato_.ModalitaPosizionamento) PulisciMappa(mappa);
        if (tela.strato) tela.superficie.Apri(*tela.strato);
        if (stato_.ModalitaPosizionamento) {
            DisegnoPosizionamento(tela, mappa);
        } else if (s.Dlogin == OKTAR_SET) {
            RigaReportPendente();
            CicloZone(tela, mappa, tmpStringa);
            CicloUscite(tela, mappa, tmpStringa);
            CicloTelecamere(tela, mappa);
            CicloPuntiAccesso(tela, mappa);
        } else {
            DisegnoOffLine(tela, mappa);
        }
        tela.superficie.Chiudi();
        vista_.SegniCambiati(mappa);
    }

    FinePassaggio(tmpStringa);
}

void AggiornaImmagine::RigaReportPendente() {
    if (!stato_.MessaggioReportPendente) return;
    const Dati_Cliente& m = Cliente().MappaCliente;
    const QString& riga = stato_.MessaggioReport;
    if (m.VisualizzaLog == 1 && stato_.Report_Aperto && !riga.isEmpty()) vista_.AggiungiList1(riga);
    if (m.SalvaLogEventi == 1 && !riga.isEmpty()) registro_.ScriviRiga(riga);
    if (m.EmailEventiTecnici == 1) stato_.TestoEmail += u'\n' + riga;
    stato_.MessaggioReportPendente = false;
}

void AggiornaImmagine::FinePassaggio(const QString& tmpStringa) {
    StatoLink& s = link_.Stato();
    const Dati_Cliente& m = Cliente().MappaCliente;
    registro_.Chiudi();

    if (s.Dlogin == OKTAR_SET) {
        if (m.AudioAttivo == 1) {
            if (stato_.RiproduzioneFonieON) {
                // The voice is speaking: the phrases wait for the end of its speech.
                stato_.tmpAudioStringa_2 += stato_.tmpAudioStringa;
                ZUB_TRACE(
                    QStringLiteral(" >>> [Aggiorna_Immagine] : RiproduzioneFonieON=TRUE , Valore variabile : "
                                   "tmpAudioStringa_2 : ") +
                    stato_.tmpAudioStringa_2);
                stato_.tmpAudioStringa.clear();
            } else if (!stato_.tmpAudioStringa.isEmpty()) {
                stato_.AudioStringa = stato_.tmpAudioStringa;
                ZUB_TRACE(QStringLiteral(" >>> [Aggiorna_Immagine] : Valore variabile : AudioStringa : ") +
                          stato_.AudioStringa);
                stato_.tmpAudioStringa.clear();
                TmrRiproduzioneFonie_.setEnabled(true);
            }
        }

        if (link_.Impostazioni().TipoLink == Protocollo_X) {
            s.AggiornamentoImmagine = false;
            link_.RiprendiPollX();
            ZUB_TRACE(
                QStringLiteral(" >>> [Aggiorna_Immagine] : ATTIVATO TIMER TmrScheduleX.Enabled = True"));
        }

        if (m.EmailSegnalazioneTecnica == 1 && (!tmpStringa.isEmpty() || !stato_.TestoEmail.isEmpty())) {
            const QString& indirizzo = m.IndirizziEmail[2];
            if (!indirizzo.isEmpty() && indirizzo.contains(u'@'))
                link_.Console().InviaEmail(indirizzo, Msg(244), tmpStringa + u' ' + stato_.TestoEmail);
            stato_.TestoEmail.clear();
        }

        stato_.StatoAllarmeManager =
            stato_.AllarmeMemoriaPendente ? QStringLiteral("-A2") : QStringLiteral("-A1");
        link_.Console().AvviaTimer1();
    }

    // Without speech the phrases of a pass are dropped, so none piles up for later.
    if (m.AudioAttivo != 1) stato_.tmpAudioStringa.clear();

    ZUB_TRACE(QStringLiteral(" >> [Aggiorna_Immagine] : uscita "));
}
