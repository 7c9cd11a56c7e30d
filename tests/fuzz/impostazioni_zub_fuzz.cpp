// The zub.ini reader over arbitrary files: every setting comes back within its
// range, whatever the file holds.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_check.h"
#include "fuzz_semi.h"
#include "zub/frame/impostazioni_zub.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // A program folder of its own, below the working folder.
    QDir().mkpath(QStringLiteral("programma_ini"));
    qputenv("ZUB_HOME", QDir(QStringLiteral("programma_ini")).absolutePath().toLocal8Bit());
    ScriviSemi(
        *argc, *argv,
        {{"completo.ini",
          "[cliente]\r\nCodiceUtenteIniziale=123456\r\nCodiceInstallatoreIniziale=654321\r\n"
          "[centrale]\r\nModelloCentrale=3\r\n[serial]\r\nCOM1=/dev/ttyUSB0\r\n"
          "[tcp]\r\nConnectTimeoutMs=5000\r\n"},
         {"fuori.ini", "[centrale]\nModelloCentrale=99\n[tcp]\nConnectTimeoutMs=-1\n[serial]\nCOM1=\n"}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    QFile ini(ImpostazioniZub::PercorsoIni());
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    ini.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    ini.close();
    const int modello = ImpostazioniZub::ModelloCentrale();
    FUZZ_CHECK(modello >= 0 && modello <= 7);
    FUZZ_CHECK(ImpostazioniZub::ConnectTimeoutMs() > 0);
    FUZZ_CHECK(!ImpostazioniZub::DispositivoSeriale(1).isEmpty());
    ImpostazioniZub::CodiceUtenteIniziale();
    ImpostazioniZub::CodiceInstallatoreIniziale();
    return 0;
}
