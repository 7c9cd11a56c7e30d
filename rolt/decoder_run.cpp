#include "decoder_run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "common/cp1252.h"
#include "common/debug_trace.h"
#include "common/nomi_validi.h"
#include "common/scrittura_file.h"
#include "formatta_data_ora.h"
#include "rec_evento.h"
#include "testo_evento.h"

namespace {

constexpr off_t kIntestazioneDump = 7;
// Report lines are handed to the system in blocks of about this size.
constexpr qsizetype kBloccoScrittura = 64 * 1024;
// Records read from the dump at a time.
constexpr std::size_t kRecordPerLettura = 4096;

ErroreFile Errore(int numero, const QString& percorso) {
    return {numero, TestoErroreSistema(numero), percorso};
}

QByteArray NomeFile(const QString& percorso) { return QFile::encodeName(percorso); }

// Closes a descriptor when the step leaves early.
class Descrittore {
public:
    explicit Descrittore(int fd = -1) : fd_(fd) {}
    ~Descrittore() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    void Sostituisci(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int Rilascia() { return std::exchange(fd_, -1); }
    int fd() const { return fd_; }
    bool Valido() const { return fd_ >= 0; }
    // Closes now and tells whether the system took everything written.
    int Chiudi() {
        const int esito = ::close(fd_);
        fd_ = -1;
        return esito == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Reads up to `quanti` bytes; fewer only at the end of the file. 0 or errno.
int LeggiTutto(int fd, char* dove, std::size_t quanti, std::size_t& letti) {
    letti = 0;
    while (letti < quanti) {
        const ssize_t n = ::read(fd, dove + letti, quanti - letti);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        letti += static_cast<std::size_t>(n);
    }
    return 0;
}

// Only a regular file is read: a pipe would wait for ever, a device never ends.
// Opened without waiting, so a pipe fails here and not in the first read.
std::optional<ErroreFile> ApriRegolare(const QString& percorso, int flag, Descrittore& file,
                                       off_t& dimensione) {
    file.Sostituisci(::open(NomeFile(percorso).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flag));
    if (!file.Valido()) return Errore(errno, percorso);
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) return Errore(errno, percorso);
    if (S_ISDIR(info.st_mode)) return Errore(EISDIR, percorso);
    if (!S_ISREG(info.st_mode)) return Errore(EINVAL, percorso);
    dimensione = info.st_size;
    return std::nullopt;
}

QString NomeReport(const QDateTime& apertura) {
    return QStringLiteral("MEM") + apertura.toString(QStringLiteral("yy-MM-dd")) + u'_' +
           apertura.toString(QStringLiteral("HH-mm-ss")) + QStringLiteral(".txt");
}

QString CartellaReport(const StatoRolt& stato, const QString& cartella) {
    return cartella + QStringLiteral("/CLIENTE/C") + stato.NumCliente + QStringLiteral("/Report/");
}

// The report being written, under its temporary name: removed unless it was renamed.
class ReportInCorso {
public:
    explicit ReportInCorso(QString percorso) : percorso_(std::move(percorso)) {}
    ~ReportInCorso() {
        if (file_.Valido()) ::unlink(NomeFile(percorso_).constData());
    }
    ReportInCorso(const ReportInCorso&) = delete;
    ReportInCorso& operator=(const ReportInCorso&) = delete;

    // Created, or taken over from a run that was killed; a run still writing it holds its lock.
    std::optional<ErroreFile> Apri() {
        const QByteArray nome = NomeFile(percorso_);
        for (int tentativo = 0; tentativo < 3; ++tentativo) {
            Descrittore fd(::open(nome.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
            if (!fd.Valido()) return Errore(errno, percorso_);
            if (::flock(fd.fd(), LOCK_EX | LOCK_NB) != 0) return Errore(errno, percorso_);
            // The run that held it may have renamed it meanwhile: then the lock is on its report.
            struct stat aperto {
            }, nominato{};
            if (::fstat(fd.fd(), &aperto) != 0) return Errore(errno, percorso_);
            if (::lstat(nome.constData(), &nominato) != 0 || aperto.st_ino != nominato.st_ino ||
                aperto.st_dev != nominato.st_dev)
                continue;
            if (!S_ISREG(aperto.st_mode)) return Errore(EINVAL, percorso_);
            if (::ftruncate(fd.fd(), 0) != 0) return Errore(errno, percorso_);
            file_.Sostituisci(fd.Rilascia());
            return std::nullopt;
        }
        return Errore(EWOULDBLOCK, percorso_);
    }
    int fd() const { return file_.fd(); }

    // Closes it and gives it its final name; the caller tells failures.
    int Rinomina(const QString& finale) {
        if (const int e = file_.Chiudi()) {
            ::unlink(NomeFile(percorso_).constData());
            return e;
        }
        if (::rename(NomeFile(percorso_).constData(), NomeFile(finale).constData()) != 0) {
            const int e = errno;
            ::unlink(NomeFile(percorso_).constData());
            return e;
        }
        return 0;
    }

private:
    QString percorso_;
    Descrittore file_;
};

// Two runs in the same second share a name: the later one's lines follow the
// earlier one's, copied into its temporary. A report that another program holds
// locked is not replaced.
std::optional<ErroreFile> CopiaReportPrecedente(const QString& percorso, int destinazione,
                                                Descrittore& tenuto) {
    off_t dimensione = 0;
    if (auto errore = ApriRegolare(percorso, O_NOFOLLOW, tenuto, dimensione)) {
        if (errore->numero == ENOENT) {
            tenuto.Sostituisci(-1);
            return std::nullopt;
        }
        return errore;
    }
    if (::flock(tenuto.fd(), LOCK_EX | LOCK_NB) != 0) return Errore(errno, percorso);
    std::vector<char> buffer(static_cast<std::size_t>(kBloccoScrittura));
    for (;;) {
        std::size_t letti = 0;
        if (const int e = LeggiTutto(tenuto.fd(), buffer.data(), buffer.size(), letti))
            return Errore(e, percorso);
        if (letti == 0) return std::nullopt;
        if (const int e =
                ScriviTutto(destinazione, QByteArrayView(buffer.data(), static_cast<qsizetype>(letti))))
            return Errore(e, percorso);
    }
}

}  // namespace

QString PercorsoReportTemporaneo(const QString& percorsoReport) {
    const int barra = static_cast<int>(percorsoReport.lastIndexOf(u'/'));
    return percorsoReport.left(barra + 1) + u'.' + percorsoReport.mid(barra + 1) + QStringLiteral(".tmp");
}

QString PercorsoLinguaRolt(const StatoRolt& stato, const QString& cartella) {
    if (stato.DebugAttivo) return cartella + u'/' + stato.CodiceLingua + QStringLiteral("_mem.txt");
    return cartella + QStringLiteral("/Lingua/") + stato.CodiceLingua + QStringLiteral("_mem.txt");
}

QString PercorsoDump(const StatoRolt& stato, const QString& cartella) {
    if (stato.DebugAttivo) return cartella + QStringLiteral("/tmp_mem.bin");
    return CartellaReport(stato, cartella) + QStringLiteral("tmp_mem.bin");
}

QString PercorsoReport(const StatoRolt& stato, const QString& cartella, const QDateTime& apertura) {
    if (stato.DebugAttivo) return cartella + u'/' + NomeReport(apertura);
    return CartellaReport(stato, cartella) + NomeReport(apertura);
}

std::optional<ErroreFile> Carica_Lingua_Rolt(const StatoRolt& stato, const QString& cartella,
                                             TestiLingua& testi) {
    const QString percorso = PercorsoLinguaRolt(stato, cartella);
    // The code becomes part of a path that is read: only plain names.
    if (!stato.DebugAttivo && !CodiceLinguaValido(stato.CodiceLingua)) return Errore(EINVAL, percorso);

    Descrittore file;
    off_t dimensione = 0;
    if (auto errore = ApriRegolare(percorso, 0, file, dimensione)) return errore;

    Scrivi_Debug(QStringLiteral("Caricamento stringhe file : ") + percorso);
    const bool letto = Carica_Lingua(percorso, testi, [](int numero, const QString& testo) {
        Scrivi_Debug(u' ' + QString::number(numero) + u' ' + testo);
    });
    if (!letto) return Errore(errno != 0 ? errno : EIO, percorso);
    return std::nullopt;
}

std::optional<ErroreFile> Form1_Load(const StatoRolt& stato, const QString& cartella, TestiLingua& testi,
                                     const Orologio& orologio) {
    if (auto errore = Carica_Lingua_Rolt(stato, cartella, testi)) return errore;

    const QString percorsoDump = PercorsoDump(stato, cartella);
    // The customer number becomes part of paths that are read, written and deleted.
    if (!stato.DebugAttivo && !NumeroClienteValido(stato.NumCliente)) return Errore(EINVAL, percorsoDump);
    // Before the report exists, so that a dump that cannot be read leaves no report.
    Descrittore dump;
    off_t dimensioneDump = 0;
    if (auto errore = ApriRegolare(percorsoDump, O_NOFOLLOW, dump, dimensioneDump)) return errore;

    // Written under a temporary name and renamed when whole: the memory viewer
    // never finds a report cut short, and a failure leaves the dump to read again.
    const QString percorsoReport = PercorsoReport(stato, cartella, orologio());
    ReportInCorso report(PercorsoReportTemporaneo(percorsoReport));
    if (auto errore = report.Apri()) return errore;
    Descrittore precedente;
    if (auto errore = CopiaReportPrecedente(percorsoReport, report.fd(), precedente)) return errore;

    if (::lseek(dump.fd(), kIntestazioneDump, SEEK_SET) < 0) return Errore(errno, percorsoDump);
    // The size the system gave at the open: a file that grows meanwhile is not followed.
    std::size_t restano =
        dimensioneDump > kIntestazioneDump ? static_cast<std::size_t>(dimensioneDump - kIntestazioneDump) : 0;

    std::vector<char> buffer(RecEvento::kDimensione * kRecordPerLettura);
    QByteArray righe;
    // Counts on past 32,767 rather than wrapping: a larger dump keeps rising numbers.
    qint64 numero = 1;
    while (restano >= RecEvento::kDimensione) {
        std::size_t letti = 0;
        const std::size_t chiesti = std::min(buffer.size(), restano);
        if (const int e = LeggiTutto(dump.fd(), buffer.data(), chiesti, letti))
            return Errore(e, percorsoDump);
        restano -= letti;
        const std::size_t record = letti / RecEvento::kDimensione;
        for (std::size_t r = 0; r < record; ++r, ++numero) {
            const auto* byte = reinterpret_cast<const uint8_t*>(buffer.data() + r * RecEvento::kDimensione);
            const QString riga = u' ' + QString::number(numero) + QStringLiteral(" - ") +
                                 Testo_Evento(LeggiRecEvento(byte), testi) + QStringLiteral("\r\n");
            righe += ACp1252(riga);
            if (righe.size() >= kBloccoScrittura) {
                if (const int e = ScriviTutto(report.fd(), righe)) return Errore(e, percorsoReport);
                righe.clear();
            }
        }
        // A short read is the end of the dump; a tail shorter than a record is dropped.
        if (letti < chiesti) break;
    }
    if (const int e = ScriviTutto(report.fd(), righe)) return Errore(e, percorsoReport);
    if (const int e = report.Rinomina(percorsoReport)) return Errore(e, percorsoReport);
    precedente.Sostituisci(-1);
    dump.Chiudi();

    if (!stato.DebugAttivo && ::unlink(NomeFile(percorsoDump).constData()) != 0)
        return Errore(errno, percorsoDump);
    return std::nullopt;
}
