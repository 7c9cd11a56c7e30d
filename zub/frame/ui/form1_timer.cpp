// Timers of the main window that the start-up and the layout start, the refresh
// pass, and the manager's status and control files.
#include "zub/frame/avvio_manager.h"
#include "zub/frame/controllo_manager.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/lampeggio_finestra.h"
#include "zub/frame/zub_timer.h"

void Form1::Aggiorna_Immagine() { ServiziMappe().Aggiorna_Immagine(); }

void Form1::TmrDatiManager_Timer() {
    ZUB_TRACE(QStringLiteral(" >> TmrDatiManager_Timer : INIZIO "));
    TmrDatiManager->setEnabled(false);
    if (Zub().ModoManager) {
        const QString riga =
            RigaStatoManager(StatoLinkManager, StatoAllarmeManager, StatoZoneManager, StatoSettoriManager);
        const QString percorso = PercorsoStatoManager(Zub().NumCliente);
        const EsitoStatoManager esito = ScriviStatoManager(Zub().NumCliente, riga);
        if (esito.sostituito)
            ZUB_TRACE(QStringLiteral(" >> TmrDatiManager_Timer : Eseguito KILL del File ->") + percorso);
        if (esito.scritto)
            ZUB_TRACE(QStringLiteral(" >> TmrDatiManager_Timer : Eseguito SCRITTURA del File ->") + percorso);
    }
    ZUB_TRACE(QStringLiteral(" >> TmrDatiManager_Timer : FINE "));
}

void Form1::TmrControlloForm_Timer() {
    if (!controlloManagerSospeso_) Controllo_Finestra_Manager();
}

int Form1::StatoFinestra() const {
    if (isMinimized()) return kFinestraMinimizzata;
    if (isMaximized()) return kFinestraMassimizzata;
    return kFinestraNormale;
}

void Form1::Controllo_Finestra_Manager() {
    if (!Zub().ModoManager) return;
    const RichiestaManager r = ::Controllo_Finestra_Manager(Zub().NumCliente, StatoFinestra());
    if (r.righeLette) FinestraCambiataDaManager = false;
    if (r.applica) ApplicaStatoManager(r.stato, r.primoPiano);
}

void Form1::ApplicaStatoManager(int stato, bool primoPiano) {
    FinestraCambiataDaManager = true;
    if (stato == kFinestraMinimizzata) {
        showMinimized();
    } else if (stato == kFinestraMassimizzata) {
        showMaximized();
    } else {
        showNormal();
        if (primoPiano) {
            raise();
            activateWindow();
        }
    }
    Link().Stato().AggiornamentoImmagine = true;
    Link().Stato().AttivaClearScreen = true;
    PuntatoreNormale();
    Timer2->setInterval(1);
    Timer2->setEnabled(true);
}

void Form1::TmrFlash_Timer() { LampeggiaFinestra(this); }
