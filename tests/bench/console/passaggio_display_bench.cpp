// CPU time of the display pass on the real main window, for a site of 700
// zones, 250 outputs and 64 configured sectors, logged in with the Report
// window's lists open, the daily log and the event mail on: a pass in which
// nothing changed (target at most 2 ms) and one in which all 64 sectors
// change (target at most 10 ms), in a Release build.
//   passaggio_display_bench [passes]
#include <time.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "zub/console/liste_report_info.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/form1.h"
#include "zub/link/collegamento.h"
#include "zub/maps/stato_mappe.h"

namespace {

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void Sito() {
    Dati_Cliente& m = Cliente().MappaCliente;
    m.TipoLink = Protocollo_X;
    m.NumZone = 700;
    m.NumUscite = 250;
    m.NumMappe = 1;
    m.SalvaLogEventi = 1;
    m.VisualizzaLog = 1;
    m.EmailStatoSettore = 1;
    m.IndirizziEmail[2] = QStringLiteral("centrale@127.0.0.1");
    for (int z = 1; z <= 700; ++z) {
        Cliente().ElencoZone[std::size_t(z)].Attivo = true;
        Cliente().ElencoZone[std::size_t(z)].NumMappa = 1;
    }
    StatoCliente& st = ClienteStato();
    st.NumSettoriAbilitati = 64;
    for (int s = 1; s <= 64; ++s) {
        st.ElencoSettoriAbilitati[std::size_t(s)] = static_cast<std::uint8_t>(s);
        m.AudioSettori[std::size_t(s)] = 1;
        m.NomiSettori[std::size_t(s)] = QStringLiteral("Settore numero %1").arg(s);
    }
    st.NumMappaAttiva = 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir cartella;
    qputenv("ZUB_HOME", cartella.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int passaggi = argc > 1 ? std::atoi(argv[1]) : 200;

    Zub().NumCliente = QStringLiteral("123456");
    QDir().mkpath(cartella.path() + QStringLiteral("/CLIENTE/C123456/Report"));
    Sito();
    Form1 form(VersioneZub{5, 0, 6512}, QString());
    Collegamento& link = form.Link();
    link.Stato().Dlogin = OKTAR_SET;
    ListeReport liste;
    form.Console().ImpostaListeReport(&liste);
    form.Report_Aperto = true;
    StatoTabelle& t = link.Tabelle();

    form.Console().Timer1_Timer();
    double fermo = 0, peggiorFermo = 0;
    for (int i = 0; i < passaggi; ++i) {
        const double da = CpuMs();
        form.Console().Timer1_Timer();
        const double ms = CpuMs() - da;
        fermo += ms;
        peggiorFermo = std::max(peggiorFermo, ms);
        form.Console().Mappe().tmpAudioStringa_3.clear();
    }

    double cambio = 0, peggiorCambio = 0;
    for (int i = 0; i < passaggi; ++i) {
        const uint8_t modo = i % 2 == 0 ? MODO_AR : MODO_OFF;
        for (int s = 1; s <= 64; ++s) t.stato_settori[s] = modo;
        const double da = CpuMs();
        form.Console().Timer1_Timer();
        const double ms = CpuMs() - da;
        cambio += ms;
        peggiorCambio = std::max(peggiorCambio, ms);
        form.Console().Mappe().tmpAudioStringa_3.clear();
        QApplication::processEvents();
    }
    std::printf("display pass, nothing changed: %.3f ms CPU on average, %.3f ms at worst (target 2 ms)\n",
                fermo / passaggi, peggiorFermo);
    std::printf("display pass, 64 sectors changed: %.3f ms CPU on average, %.3f ms at worst (target 10 ms)\n",
                cambio / passaggi, peggiorCambio);
    std::printf("Report lines: %d\n", liste.List3.Conteggio());
    form.Console().ImpostaListeReport(nullptr);
    return liste.List3.Conteggio() >= 64 * passaggi ? 0 : 1;
}
