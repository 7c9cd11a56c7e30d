// Time of decoding the largest dump zub writes: 20,000 bytes, 1,110 records.
// Measures the run inside this process, and the whole rolt program against
// cat of the same dump (start, read, end: the least any program can do),
// in processor time and in elapsed time.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "rolt/decoder_run.h"
#include "rolt/testo_evento.h"

namespace {

constexpr int kDimensioneDump = 20000;
const int kCodici[] = {1, 2, 3, 4, 5, 6, 12, 16, 20, 21, 24, 25, 28, 29, 30, 77};

QByteArray DumpGrande() {
    std::mt19937 caso(5);
    QByteArray dump("\x19\x36\x00\x89\x01\x00\x01", 7);
    while (dump.size() + 18 <= kDimensioneDump) {
        char rec[18];
        for (char& b : rec) b = static_cast<char>(caso());
        rec[0] = static_cast<char>(caso() % 24);
        rec[1] = static_cast<char>(caso() % 60);
        rec[2] = static_cast<char>(1 + caso() % 31);
        rec[3] = static_cast<char>(1 + caso() % 12);
        rec[4] = static_cast<char>(caso() % 100);
        rec[5] = static_cast<char>(kCodici[caso() % std::size(kCodici)]);
        dump.append(rec, 18);
    }
    return dump + QByteArray(kDimensioneDump - dump.size(), '\0');
}

void Scrivi(const QString& percorso, const QByteArray& dati) {
    QDir().mkpath(QFileInfo(percorso).path());
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(percorso));
        std::exit(1);
    }
}

double TempoProcesso() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double TempoFigli() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void Stampa(const char* cosa, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-32s median %.3f ms, min %.3f ms, max %.3f ms (%zu runs)\n", cosa, ms[ms.size() / 2],
                ms.front(), ms.back(), ms.size());
}

double Mediana(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

struct Misure {
    std::vector<double> cpu;    // the child's user and system time
    std::vector<double> reale;  // from fork to its end
};

// Runs a program `giri` times, each after `prepara`; empty when a run fails.
Misure MisuraProcesso(int giri, const std::function<void()>& prepara, const std::function<void()>& esegui) {
    Misure m;
    for (int i = 0; i < giri; ++i) {
        prepara();
        const double t0 = TempoFigli();
        const auto inizio = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            esegui();
            _exit(127);
        }
        int stato_figlio = 0;
        waitpid(pid, &stato_figlio, 0);
        m.reale.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count());
        m.cpu.push_back(TempoFigli() - t0);
        if (!WIFEXITED(stato_figlio) || WEXITSTATUS(stato_figlio) != 0) return {};
    }
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    const int giri = argc > 1 ? std::atoi(argv[1]) : 50;
    QTemporaryDir cartella;
    QFile lingua(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/it_mem.txt"));
    if (!lingua.open(QIODevice::ReadOnly)) return 1;
    Scrivi(cartella.filePath("Lingua/it_mem.txt"), lingua.readAll());
    const QByteArray dump = DumpGrande();
    const QString percorsoDump = cartella.filePath("CLIENTE/C123456/Report/tmp_mem.bin");
    std::printf("dump of %lld bytes, %lld records\n", static_cast<long long>(dump.size()),
                static_cast<long long>((dump.size() - 7) / 18));

    StatoRolt stato;
    stato.NumCliente = QStringLiteral("123456");
    // The loading trace goes nowhere while measuring.
    const int errori = dup(STDERR_FILENO);
    if (!std::freopen("/dev/null", "w", stderr)) return 1;
    std::vector<double> interno;
    for (int i = 0; i < giri; ++i) {
        Scrivi(percorsoDump, dump);
        TestiLingua testi(kMessaggiRolt);
        const double t0 = TempoProcesso();
        const auto errore = Form1_Load(stato, cartella.path(), testi);
        interno.push_back(TempoProcesso() - t0);
        if (errore) return 1;
    }

    const QByteArray cartellaHome = cartella.path().toLocal8Bit();
    const QByteArray dumpLocale = percorsoDump.toLocal8Bit();
    const Misure rolt = MisuraProcesso(
        giri, [&] { Scrivi(percorsoDump, dump); },
        [&] {
            setenv("ZUB_HOME", cartellaHome.constData(), 1);
            execl(ZUB_PROGRAM_DIR "/rolt", "rolt", "-a123456", "-lit", static_cast<char*>(nullptr));
        });
    Scrivi(percorsoDump, dump);
    const Misure cat = MisuraProcesso(
        giri, [] {},
        [&] {
            if (!std::freopen("/dev/null", "w", stdout)) _exit(126);
            execlp("cat", "cat", dumpLocale.constData(), static_cast<char*>(nullptr));
        });
    dup2(errori, STDERR_FILENO);

    if (rolt.cpu.empty() || cat.cpu.empty()) return 1;
    Stampa("decoding run (in process):", interno);
    Stampa("rolt program, processor time:", rolt.cpu);
    Stampa("cat of the dump, processor time:", cat.cpu);
    Stampa("rolt program, elapsed:", rolt.reale);
    Stampa("cat of the dump, elapsed:", cat.reale);
    std::printf("rolt / cat: %.2fx processor time, %.2fx elapsed (medians)\n",
                Mediana(rolt.cpu) / Mediana(cat.cpu), Mediana(rolt.reale) / Mediana(cat.reale));
    return 0;
}
