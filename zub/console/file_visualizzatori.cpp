#include "zub/console/file_visualizzatori.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <cerrno>

#include "common/cp1252.h"

namespace {

QStringList Elenca(const QString& cartella, const QStringList& filtri) {
    QDir d(cartella);
    if (!d.exists()) return {};
    d.setNameFilters(filtri);
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    return d.entryList();
}

}  // namespace

QStringList FileDellaCartella(const QString& cartella) { return Elenca(cartella, {}); }

QStringList RapportiMemoria(const QString& cartellaReport) {
    return Elenca(cartellaReport, {QStringLiteral("MEM*.TXT")});
}

std::optional<QString> LeggiRapporto(const QString& percorso) {
    const int fd =
        ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // The writer holds the report exclusively while it writes; it is short.
    bool bloccato = false;
    for (int tentativo = 0; tentativo < 20 && !bloccato; ++tentativo) {
        bloccato = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
        if (!bloccato) QThread::msleep(10);
    }
    if (!bloccato || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray dati;
    char blocco[65536];
    for (;;) {
        const ssize_t n = ::read(fd, blocco, sizeof blocco);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        dati.append(blocco, n);
    }
    ::close(fd);
    return DaCp1252(dati);
}
