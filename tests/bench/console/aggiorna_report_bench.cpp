// The cost of the Report window's merge: Aggiorna_Report with nothing to merge
// (the refresh pass calls it up to 700 times a pass; target at most 1 µs) and
// one line merged above 100,000 shown ones (target at most 1 ms).
//   aggiorna_report_bench [calls]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "vista_muta.h"
#include "zub/console/liste_report_info.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/link/collegamento.h"
#include "zub/maps/stato_mappe.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const long chiamate = argc > 1 ? std::atol(argv[1]) : 10000000;

    VistaMuta vista;
    Collegamento link(VistaLink{vista, vista, vista, vista, vista});
    StatoMappe statoMappe;
    ServiziConsoleMinimi console(link, statoMappe);
    ListeReport liste;
    console.ImpostaListeReport(&liste);
    for (int i = 0; i < 100000; ++i) console.AggiungiList1(QStringLiteral("> 10:00:00 - riga %1").arg(i));
    console.Aggiorna_Report();

    QElapsedTimer t;
    t.start();
    for (long i = 0; i < chiamate; ++i) console.Aggiorna_Report();
    const double vuotaNs = double(t.nsecsElapsed()) / double(chiamate);

    const int unioni = 2000;
    const QString riga = QStringLiteral("> 10:00:01 - nuova");
    qint64 totale = 0, peggiore = 0;
    for (int i = 0; i < unioni; ++i) {
        console.AggiungiList1(riga);
        t.restart();
        console.Aggiorna_Report();
        const qint64 ns = t.nsecsElapsed();
        totale += ns;
        peggiore = std::max(peggiore, ns);
    }
    std::printf("Aggiorna_Report, nothing to merge: %.1f ns a call (%ld calls; target 1000 ns)\n", vuotaNs,
                chiamate);
    std::printf(
        "Aggiorna_Report, one line above %d: %.1f us on average, %.1f us at worst (%d merges; target "
        "1000 us)\n",
        100000, double(totale) / unioni / 1000.0, double(peggiore) / 1000.0, unioni);
    console.ImpostaListeReport(nullptr);
    return liste.List3.Conteggio() == 100000 + unioni ? 0 : 1;
}
