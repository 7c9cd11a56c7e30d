// Speech on a pulseaudio null sink of the benchmark's own: what a tick of
// TmrRiproduzioneFonie costs the window thread (target at most 1 ms, the first
// and the worst tick included), while the voice is idle and while it still
// speaks, and how long a 200-character phrase takes from the tick to the start
// of its playback (target at most 300 ms). Setting the output and the format,
// where the one-time set-up is paid, is timed too.
//   speech_bench [rounds]
#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "server_audio.h"
#include "zub/console/riproduzione_fonie.h"
#include "zub/console/speech_voice.h"
#include "zub/frame/zub_timer.h"
#include "zub/maps/stato_mappe.h"

namespace {

void Attendi(const std::function<bool()>& cond, int ms) {
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

void Stampa(const char* cosa, std::vector<double> v, const char* unita) {
    std::sort(v.begin(), v.end());
    std::printf("%-40s median %8.3f %s   max %8.3f %s\n", cosa, v[v.size() / 2], unita, v.back(), unita);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    ServerAudio server;
    if (!server.Pronto()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.Errore()));
        return 1;
    }
    SpeechVoice voce;
    const QList<QAudioDevice> uscite = QMediaDevices::audioOutputs();
    int indice = -1;
    for (int i = 0; i < uscite.size(); ++i)
        if (uscite[i].id() == "zubtest") indice = i;
    voce.setRate(-2);
    QElapsedTimer impostazione;
    impostazione.start();
    if (!voce.setAudioOutput(indice) || !voce.setFormat(23)) {
        std::fprintf(stderr, "the null sink cannot be used\n");
        return 1;
    }
    const double msImpostazione = impostazione.nsecsElapsed() / 1e6;
    StatoMappe stato;
    ZubTimer timer(QStringLiteral("TmrRiproduzioneFonie"), 1, true);
    RiproduzioneFonie fonie(stato, timer);
    fonie.ImpostaVoce(&voce);

    QString frase;
    while (frase.size() < 200)
        frase += QStringLiteral("allarme zona %1 ingresso principale . ").arg(frase.size());
    frase.truncate(200);

    std::vector<double> tickFermo, tickInVoce, avvio, purga;
    for (int i = 0; i < giri; ++i) {
        for (bool inVoce : {false, true}) {
            stato.AudioStringa = frase;
            stato.tmpAudioStringa_2 = frase;
            stato.tmpAudioStringa_3 = frase;
            QElapsedTimer t;
            t.start();
            fonie.TmrRiproduzioneFonie_Timer();
            (inVoce ? tickInVoce : tickFermo).push_back(t.nsecsElapsed() / 1e6);
            Attendi([&] { return stato.RiproduzioneFonieON; }, 5000);
            if (!inVoce) avvio.push_back(t.nsecsElapsed() / 1e6);
            Attendi([] { return false; }, 200);
        }
        QElapsedTimer t;
        t.start();
        voce.purge();
        purga.push_back(t.nsecsElapsed() / 1e6);
        Attendi([] { return false; }, 50);
    }
    // The first tick is where one-time set-up would show; apart from the
    // medians, which it would not move.
    const double primo = tickFermo.front();
    const double peggiore = std::max(*std::max_element(tickFermo.begin(), tickFermo.end()),
                                     *std::max_element(tickInVoce.begin(), tickInVoce.end()));
    std::printf("%-40s %8.3f ms\n", "setting the output and the format", msImpostazione);
    std::printf("%-40s %8.3f ms\n", "first tick of the run", primo);
    if (tickFermo.size() > 1)
        Stampa("tick, voice idle, after the first", {tickFermo.begin() + 1, tickFermo.end()}, "ms");
    Stampa("tick, voice speaking (purge)", tickInVoce, "ms");
    std::printf("%-40s %8.3f ms\n", "worst tick of the run", peggiore);
    Stampa("purge alone", purga, "ms");
    Stampa("tick to playback of 200 characters", avvio, "ms");
    return 0;
}
