// The serial port list: system devices and zub.ini's, each with the number that opens it.
#include "zub/editors/porte_seriali.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "support/temp_program_folder.h"
#include "zub/frame/impostazioni_zub.h"

namespace {

TEST(PorteSeriali, EntriesCarryTheNumberThatOpensThemSortedByIt) {
    const std::vector<DispositivoSeriale> sistema{{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R")},
                                                  {QStringLiteral("/dev/ttyS3"), QStringLiteral("16550A")},
                                                  {QStringLiteral("/dev/ttyS0"), QString()},
                                                  {QStringLiteral("/dev/ttyACM0"), QStringLiteral("modem")}};
    const std::map<int, QString> nominati{{12, QStringLiteral("/dev/pts/7")},
                                          {10, QStringLiteral("/dev/ttyUSB0")},
                                          {1, QStringLiteral("/dev/pts/9")},
                                          {30, QStringLiteral("/dev/gone")}};
    const auto voci = VociPorteSeriali(sistema, nominati, [](const QString& d) { return d != "/dev/gone"; });
    std::vector<std::pair<QString, int>> visti;
    for (const auto& v : voci) visti.emplace_back(v.testo, v.numero);
    const std::vector<std::pair<QString, int>> attesi{
        {QStringLiteral("/dev/pts/9 (COM1)"), 1},
        {QStringLiteral("/dev/ttyS3 - 16550A (COM4)"), 4},
        {QStringLiteral("/dev/ttyUSB0 - FT232R (COM10)"), 10},
        {QStringLiteral("/dev/pts/7 (COM12)"), 12},
        // Port 1 opens /dev/pts/9, so ttyS0 has no number.
        {QStringLiteral("/dev/ttyS0"), 0},
        {QStringLiteral("/dev/ttyACM0 - modem"), 0},
    };
    EXPECT_EQ(visti, attesi);

    EXPECT_EQ(VoceDellaPorta(voci, 1), 0);
    EXPECT_EQ(VoceDellaPorta(voci, 12), 3);
    EXPECT_EQ(VoceDellaPorta(voci, 2), -1);
    EXPECT_EQ(VoceDellaPorta(voci, 0), -1);
    std::vector<VocePortaSeriale> soloDieci{{QStringLiteral("x (COM10)"), 10},
                                            {QStringLiteral("y (COM12)"), 12}};
    EXPECT_EQ(VoceDellaPorta(soloDieci, 1), -1) << "port 1 is not the COM10 entry";
}

TEST(PorteSeriali, TheIniKeysAndTheSeam) {
    TempProgramFolder dir;
    {
        QSettings ini(ImpostazioniZub::PercorsoIni(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("serial/COM10"), dir.file("nessuno"));
        ini.setValue(QStringLiteral("serial/COM3"), dir.path());
        ini.setValue(QStringLiteral("serial/COMx"), dir.path());
        ini.setValue(QStringLiteral("serial/COM0"), dir.path());
    }
    SostituisciDispositiviDiSistema([] { return std::vector<DispositivoSeriale>{}; });
    const auto voci = VociPorteSeriali();
    SostituisciDispositiviDiSistema(nullptr);
    ASSERT_EQ(voci.size(), 1u) << "only existing devices under valid keys";
    EXPECT_EQ(voci[0].numero, 3);
    EXPECT_EQ(voci[0].testo, dir.path() + QStringLiteral(" (COM3)"));
    // The system's own list: whatever it holds, every entry is well formed.
    for (const VocePortaSeriale& v : VociPorteSeriali())
        EXPECT_EQ(v.numero > 0, v.testo.endsWith(QStringLiteral("(COM%1)").arg(v.numero)))
            << v.testo.toStdString();
}

}  // namespace
