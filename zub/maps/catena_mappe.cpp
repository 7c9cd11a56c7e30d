#include "zub/maps/catena_mappe.h"

#include <QColor>
#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <limits>
#include <utility>

#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/maps/stato_mappe.h"

namespace {

const QColor kColoreMappaNascosta(0, 128, 128);
const QColor kColoreMappaVisualizzata(255, 0, 0);

bool MappaValida(int n) { return n >= 1 && n <= kMaxMappe; }

bool SenzaImmagine(int n) { return !MappaValida(n) || Cliente().MappaCliente.Mappe[n].NomeFile.isEmpty(); }

// A customer file may hold any count; the maps in use are 1 to 64.
int MappeInUso() { return std::clamp<int>(Cliente().MappaCliente.NumMappe, 1, kMaxMappe); }

// The next map of the sequence: maps without a picture would show nothing, so
// they are stepped over; map 1 is the last resort.
int ProssimaMappa(int attuale) {
    const int num = MappeInUso();
    for (int n = std::max(attuale + 1, 1); n <= num; ++n)
        if (!SenzaImmagine(n)) return n;
    return 1;
}

}  // namespace

CatenaMappe::CatenaMappe(StatoMappe& stato, VistaCatena vista, std::function<void()> Aggiorna_Immagine,
                         QObject* padreTimer)
    : Timer2(std::make_unique<ZubTimer>(QStringLiteral("Timer2"), 100, true, padreTimer)),
      Timer3(std::make_unique<ZubTimer>(QStringLiteral("Timer3"), 100, true, padreTimer)),
      Timer4(std::make_unique<ZubTimer>(QStringLiteral("Timer4"), 1, true, padreTimer)),
      tmrSequenzaAutomatica(
          std::make_unique<ZubTimer>(QStringLiteral("tmrSequenzaAutomatica"), 1000, false, padreTimer)),
      TmrRotazioneMappeDopoAllarme(std::make_unique<ZubTimer>(QStringLiteral("TmrRotazioneMappeDopoAllarme"),
                                                              30000, true, padreTimer)),
      stato_(stato),
      vista_(vista),
      Aggiorna_Immagine_(std::move(Aggiorna_Immagine)) {
    connect(Timer2.get(), &ZubTimer::timeout, this, &CatenaMappe::Timer2_Timer);
    connect(Timer3.get(), &ZubTimer::timeout, this, &CatenaMappe::Timer3_Timer);
    connect(Timer4.get(), &ZubTimer::timeout, this, &CatenaMappe::Timer4_Timer);
    connect(tmrSequenzaAutomatica.get(), &ZubTimer::timeout, this, &CatenaMappe::tmrSequenzaAutomatica_Timer);
    connect(TmrRotazioneMappeDopoAllarme.get(), &ZubTimer::timeout, this,
            &CatenaMappe::TmrRotazioneMappeDopoAllarme_Timer);
}

CatenaMappe::~CatenaMappe() = default;

void CatenaMappe::Timer2_Timer() {
    ZUB_TRACE(QStringLiteral(" >> Timer2 : attivo"));
    Timer2->setEnabled(false);
    Timer2->setInterval(1);
    const int n = ClienteStato().NumMappaAttiva;
    if (MappaValida(n)) PremiMappa(n - 1);
    ZUB_TRACE(QStringLiteral(" >> Timer2 : USCITA timer "));
}

// A map without a picture has a button that does nothing; its zones still
// need their pass, or their events would wait for another map.
void CatenaMappe::PremiMappa(int k) {
    if (SenzaImmagine(k + 1))
        ArmaTimer3();
    else
        cmdMappa_Click(k);
}

void CatenaMappe::cmdMappa_Click(int k) {
    if (SenzaImmagine(k + 1)) return;
    stato_.IndiceMappaRichiesta = k;
    stato_.MappaPronta = false;
    Timer4->setInterval(1);
    Timer4->setEnabled(true);
    AttendiMappaPronta();
    ArmaTimer3();
}

// Other events go on meanwhile, further clicks among them: the one run of
// Timer4 shows the last requested map and ends every wait.
void CatenaMappe::AttendiMappaPronta() {
    if (TempoZub::Manuale()) {
        // Test time moves on a millisecond at a time, the events first, so no
        // timer falls due after the map is shown and before this wait ends.
        for (;;) {
            QCoreApplication::processEvents();
            if (stato_.MappaPronta || !Timer4->isEnabled()) return;
            TempoZub::Avanza(1);
        }
    }
    QEventLoop ciclo;
    attese_.push_back(&ciclo);
    while (!stato_.MappaPronta && Timer4->isEnabled()) ciclo.exec();
    attese_.erase(std::find(attese_.begin(), attese_.end(), &ciclo));
}

void CatenaMappe::ArmaTimer3() {
    Timer3->setInterval(1);
    Timer3->setEnabled(true);
}

void CatenaMappe::Timer4_Timer() {
    StatoCliente& st = ClienteStato();
    ZUB_TRACE(QStringLiteral(" >> Timer4 : attivo . NumMappaAttiva : ") + QString::number(st.NumMappaAttiva));
    Timer4->setEnabled(false);
    const int richiesta = stato_.IndiceMappaRichiesta + 1;
    if (MappaValida(st.NumMappaAttiva) && MappaValida(richiesta)) {
        if (richiesta != st.NumMappaAttiva) stato_.NumMappaPrecedente = st.NumMappaAttiva;
        st.NumMappaAttiva = richiesta;
        MostraSoloMappaAttiva();
    }
    stato_.MappaPronta = true;
    for (QEventLoop* ciclo : attese_) ciclo->quit();
    ZUB_TRACE(QStringLiteral(" >> Timer4 : USCITA timer "));
}

void CatenaMappe::CambiaMappaVisualizzata() {
    const int precedente = stato_.NumMappaPrecedente;
    if (MappaValida(precedente)) {
        vista_.mappe.VisibileMappa(precedente, false);
        vista_.mappe.ColoreTestoCmdMappa(precedente - 1, kColoreMappaNascosta);
    }
    const int attiva = ClienteStato().NumMappaAttiva;
    if (!MappaValida(attiva)) return;
    const Dati_Mappa& m = Cliente().MappaCliente.Mappe[attiva];
    vista_.mappe.PosizionaMappa(attiva, m.Left, m.Top, m.Width, m.Height);
    vista_.mappe.VisibileMappa(attiva, true);
    vista_.mappe.ColoreTestoCmdMappa(attiva - 1, kColoreMappaVisualizzata);
}

// One picture shown and one button red, whatever earlier switches and maps
// without a picture left behind.
void CatenaMappe::MostraSoloMappaAttiva() {
    CambiaMappaVisualizzata();
    const int attiva = ClienteStato().NumMappaAttiva;
    for (int n = 1; n <= kMaxMappe; ++n) {
        if (n == attiva) continue;
        vista_.mappe.VisibileMappa(n, false);
        vista_.mappe.ColoreTestoCmdMappa(n - 1, kColoreMappaNascosta);
    }
}

void CatenaMappe::Timer3_Timer() {
    ZUB_TRACE(QStringLiteral(" >> Timer3 : attivo"));
    Timer3->setEnabled(false);
    if (Aggiorna_Immagine_) Aggiorna_Immagine_();
    ZUB_TRACE(QStringLiteral(" >> Timer3 : USCITA timer "));
}

void CatenaMappe::tmrSequenzaAutomatica_Timer() {
    ZUB_TRACE(QStringLiteral(" >> tmrSequenzaAutomatica : START timer "));
    QCoreApplication::processEvents();
    stato_.MappaVisualizzataCambiata = true;
    StatoCliente& st = ClienteStato();
    stato_.NumMappaPrecedente = st.NumMappaAttiva;
    st.NumMappaAttiva = ProssimaMappa(st.NumMappaAttiva);
    stato_.IndiceMappaRichiesta = st.NumMappaAttiva - 1;
    PremiMappa(st.NumMappaAttiva - 1);
    ZUB_TRACE(QStringLiteral(" >> tmrSequenzaAutomatica : USCITA timer "));
}

void CatenaMappe::Cmdtmrsequenza_Click() {
    tmrSequenzaAutomatica->setEnabled(true);
    vista_.sequenza.VisibileCmdtmrsequenza(false);
    TmrRotazioneMappeDopoAllarme->setEnabled(false);
}

void CatenaMappe::TmrRotazioneMappeDopoAllarme_Timer() {
    TmrRotazioneMappeDopoAllarme->setEnabled(false);
    tmrSequenzaAutomatica->setEnabled(true);
    vista_.sequenza.VisibileCmdtmrsequenza(false);
}

void CatenaMappe::SequenzaAutomatica(int secondi) {
    if (secondi <= 0) {
        tmrSequenzaAutomatica->setEnabled(false);
        return;
    }
    tmrSequenzaAutomatica->setInterval(std::min(secondi, std::numeric_limits<int>::max() / 1000) * 1000);
    tmrSequenzaAutomatica->setEnabled(true);
}

void CatenaMappe::NascondiCmdtmrsequenza() { vista_.sequenza.VisibileCmdtmrsequenza(false); }

void CatenaMappe::SospendiSequenza() {
    if (!tmrSequenzaAutomatica->isEnabled()) return;
    tmrSequenzaAutomatica->setEnabled(false);
    vista_.sequenza.VisibileCmdtmrsequenza(true);
}

void CatenaMappe::FermaSequenzaPerAllarme() {
    const Dati_Cliente& m = Cliente().MappaCliente;
    if (m.TempoSeqAuto == 0) return;
    tmrSequenzaAutomatica->setEnabled(false);
    vista_.sequenza.VisibileCmdtmrsequenza(true);
    if (m.RotazioneMappeDopoAllarme == 1) TmrRotazioneMappeDopoAllarme->setEnabled(true);
}

void CatenaMappe::SospendiSequenzaPerAllarmeClassico() {
    tmrSequenzaAutomatica->setEnabled(false);
    vista_.sequenza.VisibileCmdtmrsequenza(true);
}
