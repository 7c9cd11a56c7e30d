// The CPU time of the real zub under the manager ("-h11"), with automatic
// logon to the panel_peer program and a 700-zone site placed on its map, while
// the panel's state does not change: the status writes and the 5 s checks of
// the control files ride on the poll cycle. Target: at most 0.5 % of one core.
//   zub_manager_bench [seconds, default 60]
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "support/peer_programma.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/cliente_nuovo.h"

namespace {

// utime + stime of a process, in clock ticks (fields 14 and 15 of /proc/<pid>/stat).
long long TickCpu(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray s = f.readAll();
    // The name in parentheses may hold blanks: count the fields after it.
    const QList<QByteArray> campi = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (campi.size() < 13) return -1;
    return campi[11].toLongLong() + campi[12].toLongLong();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int secondi = argc > 1 ? std::atoi(argv[1]) : 60;
    QTemporaryDir dir;
    qputenv("ZUB_HOME", dir.path().toLocal8Bit());
    QDir().mkpath(dir.filePath("Lingua"));
    QFile::copy(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/it_zub.txt"), dir.filePath("Lingua/it_zub.txt"));

    PeerProgramma peer;
    if (!peer.Avvia({"--zones", "700"})) {
        std::fprintf(stderr, "panel_peer did not start\n");
        return 1;
    }
    SitoCliente s = SitoLogonAutomatico(peer.porta());
    Dati_Cliente& m = s.MappaCliente;
    m.NumZone = 700;
    for (int z = 1; z <= 700 && z < int(s.ElencoZone.size()); ++z) {
        Dati_Zona_Oc& zona = s.ElencoZone[std::size_t(z)];
        zona.Attivo = true;
        zona.NumMappa = 1;
        zona.PosX = float(100 + (z % 35) * 400);
        zona.PosY = float(100 + (z / 35) * 400);
    }
    if (!CreaCartellaCliente(QStringLiteral("123456")).ok ||
        !ScriviFileCliente(FileCliente(QStringLiteral("123456")), s).ok) {
        std::fprintf(stderr, "customer not written\n");
        return 1;
    }

    QProcess zub;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZUB_TEST_ANSWERS", "");
    zub.setProcessEnvironment(env);
    zub.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    zub.start(QStringLiteral(ZUB_PROGRAM_DIR "/zub"), {"-h11", "-f123456", "-a111111"});
    if (!zub.waitForStarted(5000)) return 1;
    if (!peer.Comando("wait 51 60000", 61000).startsWith("ok")) {
        std::fprintf(stderr, "no login\n");
        return 1;
    }
    // The first passes over the new session's states.
    QThread::sleep(5);
    const long long prima = TickCpu(zub.processId());
    QElapsedTimer t;
    t.start();
    QThread::sleep(static_cast<unsigned long>(secondi));
    const long long dopo = TickCpu(zub.processId());
    const double muro = double(t.elapsed()) / 1000.0;
    const double cpu = double(dopo - prima) / double(sysconf(_SC_CLK_TCK));
    const QByteArray stato = QFile(dir.filePath("Info_ZUB/C123456.mginf")).exists()
                                 ? [&] {
                                       QFile f(dir.filePath("Info_ZUB/C123456.mginf"));
                                       f.open(QIODevice::ReadOnly);
                                       return f.readAll().trimmed();
                                   }()
                                 : QByteArray("(none)");
    std::printf("status line: %s\n", stato.constData());
    std::printf("zub CPU over %.1f s after the login: %.2f s = %.3f %% of one core (target <= 0.5 %%)\n",
                muro, cpu, 100.0 * cpu / muro);
    zub.kill();
    zub.waitForFinished(5000);
    return 0;
}
