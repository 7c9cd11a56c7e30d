#include "scrittura_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFileDevice>
#include <cerrno>
#include <cstring>

int ScriviTutto(int fd, QByteArrayView dati) {
    qsizetype scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n = ::write(fd, dati.data() + scritti, static_cast<std::size_t>(dati.size() - scritti));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A regular file that takes nothing and says nothing: no reason to wait for.
        if (n == 0) return EIO;
        scritti += n;
    }
    return 0;
}

int AccodaTutto(int fd, QByteArrayView dati) {
    struct stat prima {};
    if (::fstat(fd, &prima) != 0) return errno;
    const int errore = ScriviTutto(fd, dati);
    if (errore != 0 && S_ISREG(prima.st_mode)) {
        while (::ftruncate(fd, prima.st_size) != 0 && errno == EINTR) {
        }
    }
    return errore;
}

QString TestoErroreSistema(int numero) { return QString::fromLocal8Bit(std::strerror(numero)); }

namespace {

QString SulFile(QFileDevice& file, QByteArrayView dati, int (*scrivi)(int, QByteArrayView)) {
    int errore = 0;
    if (!file.isOpen())
        errore = EBADF;
    else if (!file.flush())
        return file.fileName() + QStringLiteral(": ") + file.errorString();
    else if (file.handle() < 0)
        errore = EBADF;
    else
        errore = scrivi(file.handle(), dati);
    if (errore == 0) return {};
    return file.fileName() + QStringLiteral(": ") + TestoErroreSistema(errore);
}

}  // namespace

QString ScriviTuttoFile(QFileDevice& file, QByteArrayView dati) { return SulFile(file, dati, &ScriviTutto); }

QString AccodaTuttoFile(QFileDevice& file, QByteArrayView dati) { return SulFile(file, dati, &AccodaTutto); }
