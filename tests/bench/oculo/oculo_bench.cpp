// CPU time of the viewer against ffmpeg's 640 x 480 test pattern at 25 frames a
// second: live view (read, decode, convert, scaled paint) and recording (the
// same plus the mpeg4 encoder and the AVI writer). The seconds of each run are
// the first argument (default 60). ffmpeg's own time is not counted.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "attesa_prova.h"
#include "oculo/ui/area_video.h"
#include "oculo/video_cap.h"
#include "sorgente_ffmpeg.h"

namespace {

double CpuS() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool Misura(const char* nome, int secondi, const QString& clip) {
    SorgenteFFmpeg ffmpeg(secondi + 15);
    if (!ffmpeg.Pronta()) {
        std::fprintf(stderr, "ffmpeg did not start\n");
        return false;
    }
    AreaVideo area;
    area.resize(417, 369);
    area.show();
    VideoCap kit;
    QObject::connect(&kit, &VideoCap::Fotogramma, &area, &AreaVideo::Mostra);
    int esito = 0;
    QObject::connect(&kit, &VideoCap::EsitoApertura, [&](int e) { esito = e; });
    kit.ImpostaCatturaSuFile(!clip.isEmpty());
    kit.ImpostaCompressore(0);
    kit.ImpostaNomeFileCattura(clip);
    kit.ApriCameraIP(ffmpeg.Url(), {}, {});
    if (!AspettaFinche([&] { return esito != 0; }, 15000) || esito != 1) {
        std::fprintf(stderr, "%s: the open gave %d\n", nome, esito);
        return false;
    }
    const quint64 dipintiPrima = area.Dipinti();
    const double cpuPrima = CpuS();
    QElapsedTimer t;
    t.start();
    AspettaFinche([] { return false; }, secondi * 1000);
    const double parete = static_cast<double>(t.elapsed()) / 1000.0;
    const double cpu = CpuS() - cpuPrima;
    const double fps = static_cast<double>(area.Dipinti() - dipintiPrima) / parete;
    kit.Stop();
    std::printf("%-10s %5.1f s  CPU %5.1f%% of one core  %5.1f frames shown a second\n", nome, parete,
                100.0 * cpu / parete, fps);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int secondi = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    QTemporaryDir dir;
    const bool ok = Misura("live", secondi, {}) && Misura("recording", secondi, dir.filePath("b.avi"));
    return ok ? 0 : 1;
}
