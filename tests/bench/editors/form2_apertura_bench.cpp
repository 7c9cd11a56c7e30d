// Time of opening the points editor from SSCmdConfig(2) on a site of 700
// zones and 250 outputs, cameras and access points placed on map 1, the
// passes its load starts included. The target is at most 300 ms.
//   form2_apertura_bench [openings]
#include <algorithm>
#include <string>
#include <vector>

#include "banco_form2.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int aperture = argc > 1 ? std::stoi(argv[1]) : 10;
    BancoForm2 banco;
    QPushButton* apri = banco.Pulsante(QStringLiteral("SSCmdConfig_2"));
    std::vector<double> orologio, cpu;
    for (int i = 0; i <= aperture; ++i) {
        const int prima = banco.Passaggi();
        const double t0 = OrologioMs(), c0 = CpuMs();
        apri->click();
        banco.Assesta(prima);
        const double ms = OrologioMs() - t0, cms = CpuMs() - c0;
        if (i > 0) orologio.push_back(ms), cpu.push_back(cms);  // the first also decodes the icons
        RisposteTest::Accoda(QMessageBox::No);
        if (Form2* f = BancoForm2::Editore()) f->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::sort(orologio.begin(), orologio.end());
    std::sort(cpu.begin(), cpu.end());
    const double mediana = orologio[orologio.size() / 2];
    std::printf(
        "opening Form2, 700 zones and 250 of each other kind: median %.1f ms (CPU %.1f ms), worst %.1f ms "
        "(target 300 ms: %s)\n",
        mediana, cpu[cpu.size() / 2], orologio.back(), mediana <= 300 ? "met" : "MISSED");
    return 0;
}
