#include "decoder_run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

#include "common/cp1252.h"
#include "common/debug_trace.h"
#include "common/nomi_validi.h"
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
    return {numero, QString::fromLocal8Bit(std::strerror(numero)), percorso};
}

QByteArray NomeFile(const QString& percorso) { return QFile::encodeName(percorso); }

// Closes a descriptor when the step leaves early.
class Descrittore {
public:
    explicit Descrittore(int fd) : fd_(fd) {}
    ~Descrittore() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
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

int ScriviTutto(int fd, const QByteArray& dati) {
    qsizetype scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n =
            ::write(fd, dati.constData() + scritti, static_cast<std::size_t>(dati.size() - scritti));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        scritti += n;
    }
    return 0;
}

// A folder opens for reading but never reads: it fails where the file is opened.
std::optional<ErroreFile> ErroreSeCartella(int fd, const QString& percorso) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Errore(errno, percorso);
    if (S_ISDIR(info.st_mode)) return Errore(EISDIR, percorso);
    return std::nullopt;
}

QString NomeReport(const QDateTime& apertura) {
    return QStringLiteral("MEM") + apertura.toString(QStringLiteral("yy-MM-dd")) + u'_' +
           apertura.toString(QStringLiteral("HH-mm-ss")) + QStringLiteral(".txt");
}

QString CartellaReport(const StatoRolt& stato, const QString& cartella) {
    return cartella + QStringLiteral("/CLIENTE/C") + stato.NumCliente + QStringLiteral("/Report/");
}

}  // namespace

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

    Descrittore file(::open(NomeFile(percorso).constData(), O_RDONLY | O_CLOEXEC));
    if (!file.Valido()) return Errore(errno, percorso);
    if (auto errore = ErroreSeCartella(file.fd(), percorso)) return errore;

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
    Descrittore dump(::open(NomeFile(percorsoDump).constData(), O_RDONLY | O_CLOEXEC));
    if (!dump.Valido()) return Errore(errno, percorsoDump);
    // Before the report exists, so that a dump that cannot be read leaves no empty report.
    if (auto errore = ErroreSeCartella(dump.fd(), percorsoDump)) return errore;

    const QString percorsoReport = PercorsoReport(stato, cartella, orologio());
    Descrittore report(
        ::open(NomeFile(percorsoReport).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (!report.Valido()) return Errore(errno, percorsoReport);
    // Readers that honour the lock (a second run, the memory viewer) wait for the whole report.
    if (::flock(report.fd(), LOCK_EX | LOCK_NB) != 0) return Errore(errno, percorsoReport);

    if (::lseek(dump.fd(), kIntestazioneDump, SEEK_SET) < 0) return Errore(errno, percorsoDump);

    std::vector<char> buffer(RecEvento::kDimensione * kRecordPerLettura);
    QByteArray righe;
    // Counts on past 32,767 rather than wrapping: a larger dump keeps rising numbers.
    qint64 numero = 1;
    for (;;) {
        std::size_t letti = 0;
        if (const int e = LeggiTutto(dump.fd(), buffer.data(), buffer.size(), letti))
            return Errore(e, percorsoDump);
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
        if (letti < buffer.size()) break;
    }
    if (const int e = ScriviTutto(report.fd(), righe)) return Errore(e, percorsoReport);
    if (const int e = report.Chiudi()) return Errore(e, percorsoReport);
    dump.Chiudi();

    if (!stato.DebugAttivo && ::unlink(NomeFile(percorsoDump).constData()) != 0)
        return Errore(errno, percorsoDump);
    return std::nullopt;
}
