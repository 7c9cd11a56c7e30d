// rolt's whole run over an arbitrary dump, on real files: the report holds one
// numbered line per whole record, each the record's decoded text, and the
// dump is gone. Messages rich in placeholders decode the records.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "common/cp1252.h"
#include "fuzz_check.h"
#include "fuzz_semi.h"
#include "rolt/decoder_run.h"
#include "rolt/rec_evento.h"
#include "rolt/testo_evento.h"

namespace {

const QDateTime kApertura(QDate(2024, 3, 5), QTime(14, 7, 9));

struct Cartella {
    QTemporaryDir dir;
    StatoRolt stato;
    QString dump;
    QString report;
    Cartella() {
        stato.NumCliente = QStringLiteral("123456");
        QDir().mkpath(dir.filePath("Lingua"));
        QDir().mkpath(dir.filePath("CLIENTE/C123456/Report"));
        QFile lingua(dir.filePath("Lingua/it_mem.txt"));
        lingua.open(QIODevice::WriteOnly);
        // A few messages only: the run traces every one it loads, at every input.
        for (int n : {1, 21, 23, 36, 99, 101, 108, 141, 191, 235})
            lingua.write(QByteArray::number(n) + "  m" + QByteArray::number(n) +
                         " %zpu %zpu_l %aux %evCod2\r\n");
        dump = PercorsoDump(stato, dir.path());
        report = PercorsoReport(stato, dir.path(), kApertura);
    }
};

Cartella& Prova() {
    static Cartella cartella;
    return cartella;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::string dump("\x19\x36\x00\x89\x01\x00\x01", 7);
    for (int codice : {1, 16, 20, 24, 28, 77})
        dump +=
            std::string{14, 7, 5, 3, 24, static_cast<char>(codice), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ScriviSemi(*argc, *argv, {{"dump", dump}, {"coda", dump + "corta"}, {"intestazione", dump.substr(0, 7)}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Cartella& c = Prova();
    {
        QFile f(c.dump);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                   static_cast<qint64>(size));
    }
    TestiLingua testi(kMessaggiRolt);
    FUZZ_CHECK(!Form1_Load(c.stato, c.dir.path(), testi, [] { return kApertura; }));
    FUZZ_CHECK(!QFile::exists(c.dump));

    QFile f(c.report);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    const QByteArray report = f.readAll();
    f.close();
    QFile::remove(c.report);

    const std::size_t record = size < 7 ? 0 : (size - 7) / RecEvento::kDimensione;
    const QList<QByteArray> righe = report.split('\n');
    FUZZ_CHECK(static_cast<std::size_t>(righe.size()) == record + 1 && righe.last().isEmpty());
    for (std::size_t r = 0; r < record; ++r) {
        const RecEvento rec = LeggiRecEvento(data + 7 + r * RecEvento::kDimensione);
        const QByteArray attesa =
            ACp1252(u' ' + QString::number(r + 1) + QStringLiteral(" - ") + Testo_Evento(rec, testi)) + '\r';
        FUZZ_CHECK(righe[static_cast<qsizetype>(r)] == attesa);
    }
    // Nothing else is left beside the report: no temporary.
    FUZZ_CHECK(QDir(QFileInfo(c.report).path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    return 0;
}
