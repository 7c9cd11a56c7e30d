#include "zub/console/ui/info.h"

#include "zub/console/servizi_console_minimi.h"
#include "zub/console/vista_strumenti.h"
#include "zub/frame/run_state.h"
#include "zub/link/collegamento.h"

Info::Info(ServiziConsoleMinimi& console, VistaStrumenti& vista, QWidget* finestra)
    : FinestraElenco(QStringLiteral("Info"), console.GeometriaInfo, finestra),
      console_(console),
      vista_(vista) {
    ImpostaElenco(liste_.List3);
}

Info::~Info() {
    if (Caricata()) console_.ImpostaListeInfo(nullptr);
}

void Info::Form_Load() {
    ZUB_TRACE(QStringLiteral(" >> Info - Form_Load : attivo "));
    console_.ImpostaListeInfo(&liste_);
    Mostra(TitoloStrumento(192), PostoApertura(console_.GeometriaInfo, kProgettoInfo, vista_.DestraColonna(),
                                               vista_.SopraConsole()));
    RiempiInfoList(liste_.InfoList, console_.Link().Sistema());
    console_.Aggiorna_Info();
    vista_.AbilitaSSPnInfoA(false);
}

void Info::Form_Unload() {
    console_.ImpostaListeInfo(nullptr);
    vista_.AbilitaSSPnInfoA(true);
}
