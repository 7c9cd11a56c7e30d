#include "zub/console/passaggio_display.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>

#include "zub/console/blocco_stato_sistema.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/console/vista_display.h"
#include "zub/frame/nome_file_log.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/sessione_classica.h"
#include "zub/link/stato_sistema_x.h"
#include "zub/maps/catena_mappe.h"
#include "zub/maps/stato_mappe.h"

namespace {

// A step that fails leaves the rest of the pass to run.
template <typename F>
void Passo(F&& passo) noexcept {
    try {
        passo();
    } catch (const std::exception& e) {
        ZUB_TRACE(QStringLiteral(" >> Timer1 : passo saltato : ") + QString::fromUtf8(e.what()));
    } catch (...) {
        ZUB_TRACE(QStringLiteral(" >> Timer1 : passo saltato"));
    }
}

}  // namespace

PassaggioDisplay::PassaggioDisplay(Collegamento& link, StatoMappe& mappe, ServiziConsoleMinimi& console)
    : link_(link), mappe_(mappe), console_(console) {}

void PassaggioDisplay::Timer1_Timer() {
    ZUB_TRACE(QStringLiteral(" >> Timer1 : attivo"));
    riga_.clear();
    const Dati_Cliente& m = Cliente().MappaCliente;
    if (link_.Stato().Dlogin != OKTAR_SET) {
        Passo([this] { DisplayOffLine(); });
    } else {
        Passo([this] {
            mappe_.StatoLinkManager = QStringLiteral("-L1");
            if (mappe_.StatoZoneManager == u"-Z0") mappe_.StatoZoneManager = QStringLiteral("-Z1");
        });
        if (m.SalvaLogEventi == 1) Passo([this] { RegistroEEmailGiornaliera(); });
        Passo([this] {
            if (vista_) vista_->AbilitaCmdrefresh(true);
            mappe_.ModalitaPosizionamento = false;
            salto_ = false;
        });
        const uint8_t tipo = link_.Impostazioni().TipoLink;
        if (tipo == Protocollo_Classico) Passo([this] { PassoSettoriClassico(); });
        if (tipo == Protocollo_X) Passo([this] { PassoSettoriX(); });
        if (m.AudioAttivo == 1) Passo([this] { ConsegnaFonie(); });
        Passo([this] { AzzeraAllarmiClassico(); });
        if (salto_) Passo([this] { SaltoMappaAllarme(); });
        Passo([this] { PannelliUtente(); });
        Passo([this] { VociUsciteELinee(); });
    }
    FinePassaggio();
    ZUB_TRACE(QStringLiteral(" >> Timer1 : USCITA timer "));
}

void PassaggioDisplay::DisplayOffLine() {
    if (vista_) vista_->DisplayOffLine();
    mappe_.StatoLinkManager = QStringLiteral("-L0");
    mappe_.StatoAllarmeManager = QStringLiteral("-A0");
    mappe_.StatoZoneManager = QStringLiteral("-Z0");
    mappe_.StatoSettoriManager = QStringLiteral("-S");
}

// The previous day's log is handed over, never sent here: a slow mail server
// would hold the window, and with it the link. The name advances either way,
// so a day is mailed once.
void PassaggioDisplay::RegistroEEmailGiornaliera() {
    StatoLink& s = link_.Stato();
    const Dati_Cliente& m = Cliente().MappaCliente;
    s.NomeFileLog = Nome_File_Log(TempoZub::Data());
    registro_.Apri(Zub().NumCliente, s.NomeFileLog);
    if (m.EmailFileReport != 1 || s.NomeFileLogPrecedente == s.NomeFileLog) return;
    const QString allegato = RegistroGiornaliero::Percorso(Zub().NumCliente, s.NomeFileLogPrecedente);
    if (!allegato.isEmpty() && QFileInfo(allegato).isFile())
        console_.ConsegnaEmailAllegato({m.IndirizziEmail[2], Msg(266), Msg(266), allegato});
    s.NomeFileLogPrecedente = s.NomeFileLog;
}

// The voice is busy: the sector phrases wait for its end, which restarts the timer.
void PassaggioDisplay::ConsegnaFonie() {
    if (mappe_.tmpAudioStringa_3.isEmpty()) return;
    if (mappe_.RiproduzioneFonieON) {
        ZUB_TRACE(QStringLiteral(" >> Timer1 : AudioAttivo RiproduzioneFonieON=True"));
        mappe_.tmpAudioStringa_3 += mappe_.tmpAudioStringa;
    } else {
        ZUB_TRACE(QStringLiteral(" >> Timer1 : AudioAttivo RiproduzioneFonieON=False"));
        mappe_.tmpAudioStringa_3 += mappe_.tmpAudioStringa;
        if (TmrRiproduzioneFonie_) TmrRiproduzioneFonie_->setEnabled(true);
    }
    ZUB_TRACE(QStringLiteral(" >> Timer1 : - Audio  , Valore variabile : tmpAudioStringa_3 : ") +
              mappe_.tmpAudioStringa_3 + QStringLiteral(" RiproduzioneFonieON : ") +
              (mappe_.RiproduzioneFonieON ? QStringLiteral("True") : QStringLiteral("False")));
}

// Only the alarm's map stays on screen, however many jumps the pass made.
void PassaggioDisplay::SaltoMappaAllarme() {
    mappe_.StatoAllarmeManager = QStringLiteral("-A2");
    ZUB_TRACE(QStringLiteral(" >> Aggiornamenti immagine per ALLARME "));
    if (ClienteStato().NumMappaAttiva == mappe_.NumMappaPrecedente || !catena_) return;
    catena_->MostraSoloMappaAttiva();
    catena_->Timer3->setEnabled(true);
}

void PassaggioDisplay::PannelliUtente() {
    const int utente = link_.Classica().NumeroUtente + 1;
    if (vista_) vista_->ImpostaUtente(QStringLiteral("UTENTE ") + QString::number(utente));
    link_.Vista().barra.AbilitaSSCommand(1, false);
    if (vista_) vista_->AttenzioneSSPnInfoA(AttenzionePresente(link_.Sistema()));
    if (console_.Info_Aperto()) console_.Aggiorna_Info();
}

void PassaggioDisplay::VociUsciteELinee() {
    StatoSistemaX& sistema = link_.Sistema();
    if (vista_) {
        const auto voci = VociUscite(link_.Tabelle(), sistema);
        for (int k = 0; k < int(voci.size()); ++k)
            vista_->VoceUscita(k, voci[std::size_t(k)].Rele, voci[std::size_t(k)].Attenzione);
        vista_->MostraStatoSistema(CalcolaBloccoStatoSistema(sistema, mappe_.UscitaSelezionata));
    }
    sistema.stato_GUASTO_PSTN_mem = sistema.stato_GUASTO_PSTN == 1 ? 1 : 0;
    sistema.stato_GUASTO_GSM_mem = sistema.stato_GUASTO_GSM == 1 ? 1 : 0;
    if (vista_)
        vista_->LineeTelefoniche(sistema.stato_TENS_PSTN, sistema.stato_CREDITO_GSM,
                                 std::max<int>(0, sistema.stato_SEGNALE_GSM), sistema.stato_GUASTO_PSTN == 1,
                                 sistema.stato_GUASTO_GSM == 1);
}

void PassaggioDisplay::FinePassaggio() {
    Passo([this] {
        if (vista_) vista_->AvviaTmrDatiManager();
    });
    const Dati_Cliente& m = Cliente().MappaCliente;
    Passo([this, &m] {
        if (m.SalvaLogEventi != 1) return;
        if (!mappe_.TestoEmail.isEmpty()) registro_.ScriviRiga(mappe_.TestoEmail);
        registro_.Chiudi();
    });
    Passo([this, &m] {
        if (m.EmailStatoSettore != 1 && m.EmailEventiTecnici != 1) {
            mappe_.TestoEmail.clear();
            return;
        }
        if (mappe_.TestoEmail.isEmpty()) return;
        const QString& indirizzo = m.IndirizziEmail[2];
        if (!indirizzo.isEmpty() && indirizzo.contains(u'@'))
            link_.Console().InviaEmail(indirizzo, Msg(244), mappe_.TestoEmail);
        mappe_.TestoEmail.clear();
    });
    registro_.Chiudi();
}
