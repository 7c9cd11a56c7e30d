#include "zub/console/ui/report.h"

#include "zub/console/servizi_console_minimi.h"
#include "zub/console/vista_strumenti.h"
#include "zub/frame/run_state.h"
#include "zub/maps/stato_mappe.h"

Report::Report(ServiziConsoleMinimi& console, VistaStrumenti& vista, QWidget* finestra)
    : FinestraElenco(QStringLiteral("Report"), console.GeometriaReport, finestra),
      console_(console),
      vista_(vista) {
    ImpostaElenco(liste_.List3);
}

// Closed or not, no writer may reach the lists once they are gone.
Report::~Report() {
    if (Caricata()) console_.ImpostaListeReport(nullptr);
}

void Report::Form_Load() {
    console_.Mappe().Report_Aperto = true;
    console_.ImpostaListeReport(&liste_);
    Mostra(TitoloStrumento(3), PostoApertura(console_.GeometriaReport, kProgettoReport,
                                             vista_.DestraColonna(), vista_.SopraConsole()));
}

void Report::Form_Unload() {
    console_.Mappe().Report_Aperto = false;
    console_.ImpostaListeReport(nullptr);
    vista_.AbilitaSSCommand3(true);
    ZUB_TRACE(QStringLiteral(
        " >> Report -  : Form_Unload - Report_Aperto = False - Form1.SSCommand(3).Enabled = True"));
}
