// Timers of the main window that the start-up and the layout start, and the refresh pass.
#include "zub/frame/avvio_manager.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/lampeggio_finestra.h"
#include "zub/frame/zub_timer.h"

void Form1::Aggiorna_Immagine() { ServiziMappe().Aggiorna_Immagine(); }

void Form1::TmrDatiManager_Timer() {
    if (!Zub().ModoManager) return;
    const QString riga =
        StatoLinkManager + u' ' + StatoAllarmeManager + u' ' + StatoZoneManager + u' ' + StatoSettoriManager;
    if (!ScriviStatoManager(Zub().NumCliente, riga))
        ZUB_TRACE(QStringLiteral(" >> TmrDatiManager : file di stato non scritto"));
}

// Reading the manager's control files comes with the operator console.
void Form1::TmrControlloForm_Timer() {}

void Form1::TmrFlash_Timer() { LampeggiaFinestra(this); }
