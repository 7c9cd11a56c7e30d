#include "zub/frame/ui/clic_finestra.h"

#include <QWidget>

#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/console_finestra.h"
#include "zub/frame/zub_timer.h"

ClicFinestra::ClicFinestra(QWidget& finestra, AreaMappe& mappe, ConsoleFinestra& console,
                           ServiziConsoleMinimi& servizi, ZubTimer& TmrFlash)
    : QObject(&finestra),
      finestra_(finestra),
      mappe_(mappe),
      console_(console),
      servizi_(&servizi),
      TmrFlash_(TmrFlash) {}

// A setting of the window, as the link's default pointer is: never a stack of overrides.
void ClicFinestra::PuntatoreClessidra() { finestra_.setCursor(Qt::WaitCursor); }

void ClicFinestra::PuntatoreMappaNormale(int n) { mappe_.PuntatoreMappaNormale(n); }

void ClicFinestra::DisabilitaTmrFlash() { TmrFlash_.setEnabled(false); }

void ClicFinestra::ImpostaPosizioneCursore(QPoint cursore) {
    if (servizi_) servizi_->StatoComandi.PosizioneCursore = cursore;
}

void ClicFinestra::PnAccensioniPuntoAccesso(int n) {
    if (!servizi_) return;
    servizi_->StatoComandi.ChiamataDaMappaPA = true;
    console_.PnAccensioni(n);
}
