// The CPU time the link spends per protocol X poll cycle against the panel test
// peer over TCP on 127.0.0.1, with the link's real waits (they block without
// using the processor): a small panel (10 zones, 8 outputs, 1 sector) and a
// large one (700 zones, 250 outputs, 64 sectors). The target for the small
// panel is at most 2 ms of CPU per cycle. Every wait of the cycle puts the
// thread to sleep once, so the bench also counts the sleeps and what one bare
// sleep costs the machine it runs on.
//   ciclo_poll_bench [cycles] [wait divisor] [small|large|both]
#include <sys/resource.h>
#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>

#include "mappa_prova.h"
#include "panel_peer/panel_peer.h"
#include "vista_muta.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/run_state.h"
#include "zub/link/collegamento.h"
#include "zub/link/stato_link.h"
#include "zub/link/trasporto_link.h"
#include "zub/link/vista_link.h"
#include "zub/maps/stato_mappe.h"

namespace {

double CpuThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The thread's own use so far: its sleeps (waiting for I/O or a timer) and its CPU in the kernel.
struct UsoThread {
    long sveglie;
    double sistemaMs;
};

UsoThread Uso() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return {r.ru_nvcsw, double(r.ru_stime.tv_sec) * 1e3 + double(r.ru_stime.tv_usec) / 1e3};
}

// What one sleep and wake-up costs this machine in CPU, with no work around it: a
// virtual machine can charge far more than the cycle's own work.
double CostoSvegliaMs() {
    const int n = 200;
    const double t0 = CpuThreadMs();
    for (int i = 0; i < n; ++i) {
        const timespec breve{0, 2000000};
        nanosleep(&breve, nullptr);
    }
    return (CpuThreadMs() - t0) / n;
}

struct Centrale {
    const char* nome;
    int zone;
    int uscite;
    int settori;
};

// System replies the link has handled, from its own count (which starts again after 27),
// looked at often enough to see every step: the bench adds no work to the link's thread.
class ContaSistema {
public:
    explicit ContaSistema(const StatoLink& stato) : stato_(stato), ultimo_(stato.ContatoreRisposteSystem) {}
    int operator()() {
        const int ora = stato_.ContatoreRisposteSystem;
        if (ora != ultimo_) n_ += ora > ultimo_ ? ora - ultimo_ : 1;
        ultimo_ = ora;
        return n_;
    }

private:
    const StatoLink& stato_;
    int ultimo_;
    int n_ = 0;
};

// CPU ms per cycle, or a negative exit code.
double Misura(const Centrale& c, int cicli, int divisore) {
    panel_peer::Options o;
    o.panel.nZones = c.zone;
    o.panel.nOutputs = c.uscite;
    o.panel.sectors.clear();
    for (int s = 1; s <= c.settori; ++s) o.panel.sectors.push_back(s);
    panel_peer::PanelPeer peer;
    const std::string porta = peer.start(o);
    if (porta.empty()) return -2;

    ImpostazioniLink m;
    m.NumCliente = QStringLiteral("123456");
    m.TipoLink = Protocollo_X;
    m.CodiceConnessione = QStringLiteral("123456");
    m.ImmagineMappa1 = true;
    m.NumZone = c.zone;
    m.NumUscite = c.uscite;
    m.Port_IP_KOVRA = std::stoi(porta);
    m.UsoTCP = true;
    m.StrIP_KOVRA = QStringLiteral("127.0.0.1");
    for (int s = 1; s <= c.settori; ++s) m.SettoriAbilitati.push_back(uint8_t(s));

    VistaMuta vista;
    Collegamento link(VistaLink{vista, vista, vista, vista, vista});
    link.ImpostaFornitoreImpostazioni([&m] { return m; });
    MappaProva mappa(link);
    StatoMappe statoMappe;
    ServiziConsoleMinimi console(link, statoMappe);
    link.ImpostaServiziMappa(&mappa);
    link.ImpostaServiziConsole(&console);
    if (divisore > 1) link.ImpostaAttesa([&](int ms) { link.AttesaTrasporto(ms / divisore); });
    ContaSistema risposte(link.Stato());
    // Looks once a second (a cycle lasts longer), so the bench itself costs next to nothing.
    const auto attendi = [&](const std::function<bool()>& fatto, int ms) {
        QElapsedTimer t;
        t.start();
        while (!fatto() && t.elapsed() < ms) {
            QEventLoop ciclo;
            QTimer::singleShot(1000, &ciclo, &QEventLoop::quit);
            ciclo.exec();
        }
        return fatto();
    };
    link.SSCommand_Click(0);
    if (!attendi([&] { return risposte() >= 1; }, 60000)) return -3;

    const double cpu0 = CpuThreadMs();
    const UsoThread uso0 = Uso();
    QElapsedTimer parete;
    parete.start();
    const int primo = risposte();
    if (!attendi([&] { return risposte() >= primo + cicli; }, 120000 * cicli)) return -4;
    const double cpu = CpuThreadMs() - cpu0;
    const UsoThread uso = Uso();
    const double sveglie = double(uso.sveglie - uso0.sveglie) / cicli;
    const double sistema = (uso.sistemaMs - uso0.sistemaMs) / cicli;
    const double ms = double(parete.elapsed());
    std::printf("poll cycle, %s panel: %d zones / %d outputs / %d sectors over TCP, waits / %d:\n", c.nome,
                c.zone, c.uscite, c.settori, divisore);
    std::printf("  %.2f ms CPU per cycle (%.2f in the kernel), %.0f ms elapsed per cycle (%d cycles)\n",
                cpu / cicli, sistema, ms / cicli, cicli);
    const double sveglia = CostoSvegliaMs();
    std::printf(
        "  %.1f sleeps per cycle; one bare sleep costs this machine %.3f ms, so %.2f ms of the cycle\n",
        sveglie, sveglia, sveglie * sveglia);
    link.SSCommand_Click(4);
    attendi([&] { return !link.Trasporto().Aperto(); }, 10000);
    return cpu / cicli;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int cicli = argc > 1 ? std::stoi(argv[1]) : 3;
    const int divisore = argc > 2 ? std::stoi(argv[2]) : 1;
    const std::string quale = argc > 3 ? argv[3] : "both";
    QTemporaryDir cartella;
    qputenv("ZUB_HOME", cartella.path().toLocal8Bit());

    const Centrale piccola{"small", 10, 8, 1};
    const Centrale grande{"large", 700, 250, 64};
    if (quale != "large") {
        const double ms = Misura(piccola, cicli, divisore);
        if (ms < 0) return static_cast<int>(-ms);
        std::printf("  target for the small panel: at most 2 ms CPU per cycle: %s\n",
                    ms <= 2.0 ? "met" : "MISSED");
    }
    if (quale != "small") {
        const double ms = Misura(grande, cicli, divisore);
        if (ms < 0) return static_cast<int>(-ms);
    }
    return 0;
}
