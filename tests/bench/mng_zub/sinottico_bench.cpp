// Benchmark, run by hand: the synoptic board over 50 status files and 50
// archive names. One refresh, timed; then the window in board mode beside a
// writer that rewrites the 50 files every second as zub does, and this
// process's own CPU time over the period (default 60 s, "--secondi N").
// Prints the figures; asserts nothing.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/prompt.h"
#include "mng_zub/archivio_clienti.h"
#include "mng_zub/crea_archivio.h"
#include "mng_zub/istanza_mng_zub.h"
#include "mng_zub/schema_archivio.h"
#include "mng_zub/sinottico.h"
#include "mng_zub/ui/frm_archivio.h"

namespace {

constexpr int kClienti = 50;

QString Codice(int i) { return QStringLiteral("%1").arg(i, 6, 10, QChar(u'0')); }

// utime + stime of this process, in seconds.
double CpuPropria() {
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> campi = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (campi.value(11).toDouble() + campi.value(12).toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

// Runs the event loop for that long, asleep between events.
void Gira(int ms) {
    QEventLoop giro;
    QTimer::singleShot(ms, &giro, &QEventLoop::quit);
    giro.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int secondi = 60;
    const QStringList argomenti = app.arguments();
    const qsizetype s = argomenti.indexOf(QStringLiteral("--secondi"));
    if (s > 0 && s + 1 < argomenti.size()) secondi = std::max(1, argomenti[s + 1].toInt());

    QTemporaryDir cartella;
    qputenv("ZUB_HOME", cartella.path().toLocal8Bit());
    const QString percorso = cartella.path() + u'/' + QString::fromLatin1(kFileArchivio);
    {
        ArchivioClienti archivio;
        if (!CreaArchivioVuoto(percorso, nullptr) || !archivio.Apri(percorso).ok()) return 1;
        for (int i = 1; i <= kClienti; ++i) {
            RecordCliente r{Codice(i), QStringLiteral("Cliente %1").arg(i), "Via", "Citta", "1", "", 1};
            if (!archivio.Aggiungi(r).ok()) return 1;
        }
    }
    QDir().mkpath(cartella.path() + QStringLiteral("/Info_ZUB"));
    for (int i = 1; i <= kClienti; ++i) {
        QFile f(cartella.path() + QStringLiteral("/Info_ZUB/C") + Codice(i) + QStringLiteral(".mginf"));
        if (!f.open(QIODevice::WriteOnly) || f.write("-L1 -A2 -Z3 -SOFF1;HO2;AR3;PE4;\r\n") < 0) return 1;
    }

    RisposteTest::Attiva();
    IstanzaMngZub istanza(cartella.path());
    frmArchivio form;
    if (!form.Form_Load(QString(), 2, 0, 6300, istanza)) return 1;

    constexpr int kGiri = 200;
    std::vector<double> ms;
    GrigliaSinottico griglia;
    for (int i = 0; i < kGiri; ++i) {
        QElapsedTimer t;
        t.start();
        AggiornaSinottico(griglia, cartella.path(), form.Archivio, form.Testi);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("one refresh, %d status files and names (%d rows): median %.2f ms, max %.2f ms\n", kClienti,
                griglia.Righe() - 1, ms[ms.size() / 2], ms.back());

    // The board shown and refreshed by its own timer, with the grid painted, and every
    // customer in a rotation of 5 s.
    form.show();
    form.txtTempoRotazione->setText(QStringLiteral("5"));
    form.btnRotazione->click();
    if (!form.Rotazione.RotazioneAttiva) return 1;
    form.CmdSinotico->click();
    QProcess scrittore;
    scrittore.start(QStringLiteral(SCRITTORE_STATI),
                    {cartella.path() + QStringLiteral("/Info_ZUB"), QString::number(kClienti)});
    if (!scrittore.waitForStarted(5000)) return 1;
    QElapsedTimer t;
    t.start();
    Gira(3000);  // settled
    const double cpu0 = CpuPropria();
    t.restart();
    Gira(secondi * 1000);
    const double cpu = CpuPropria() - cpu0;
    const double trascorsi = t.nsecsElapsed() / 1e9;
    scrittore.closeWriteChannel();
    if (!scrittore.waitForFinished(5000)) scrittore.kill();
    std::printf(
        "board mode with a rotation running, beside %d files rewritten every second: %.2f s CPU in %.1f s, "
        "%.2f%% of one core"
        " (%d rows shown)\n",
        kClienti, cpu, trascorsi, 100.0 * cpu / trascorsi, form.MSFlexGrid1->rowCount() - 1);
    form.Archivio.Chiudi();
    return 0;
}
