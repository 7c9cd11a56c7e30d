// Time of one Next step through the zones in the points editor on a map of
// 700 placed zones: the store, the load, the map button and the refresh pass
// it starts. The target is at most 40 ms.
//   form2_successivo_bench [steps]
#include <algorithm>
#include <string>
#include <vector>

#include "banco_form2.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int passi = argc > 1 ? std::stoi(argv[1]) : 100;
    BancoForm2 banco;
    banco.Pulsante(QStringLiteral("SSCmdConfig_2"))->click();
    banco.Assesta(banco.Passaggi());
    Form2* f = BancoForm2::Editore();
    if (!f) return 1;
    QPushButton* successivo = f->findChild<QPushButton*>(QStringLiteral("cmdLineNext"));
    std::vector<double> orologio, cpu;
    for (int i = 0; i < passi; ++i) {
        const int prima = banco.Passaggi();
        const double t0 = OrologioMs(), c0 = CpuMs();
        successivo->click();
        banco.Assesta(prima);
        orologio.push_back(OrologioMs() - t0);
        cpu.push_back(CpuMs() - c0);
    }
    std::sort(orologio.begin(), orologio.end());
    std::sort(cpu.begin(), cpu.end());
    const double mediana = orologio[orologio.size() / 2];
    std::printf(
        "one Next step over 700 placed zones, its pass included: median %.1f ms (CPU %.1f ms), worst %.1f ms "
        "(target 40 ms: %s)\n",
        mediana, cpu[cpu.size() / 2], orologio.back(), mediana <= 40 ? "met" : "MISSED");
    return 0;
}
