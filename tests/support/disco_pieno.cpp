#include "support/disco_pieno.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

constexpr int kMontaggioRifiutato = 77;

bool ScriviFile(const char* percorso, const std::string& testo) {
    const int fd = ::open(percorso, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
    ::close(fd);
    return ok;
}

// Root may mount in a mount space of its own; anyone else only inside a user namespace.
bool SpazioDiMontaggio() {
    if (::unshare(CLONE_NEWNS) == 0) return true;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    ScriviFile("/proc/self/setgroups", "deny");
    return ScriviFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           ScriviFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// The child: `prepara` false means it cannot make the conditions; else the step's
// result goes up the pipe.
std::optional<std::string> InFiglio(const std::function<bool()>& prepara,
                                    const std::function<std::string()>& passo) {
    std::fflush(nullptr);
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) return std::string("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        if (!prepara()) ::_exit(kMontaggioRifiutato);
        const std::string esito = passo();
        for (std::size_t fatti = 0; fatti < esito.size();) {
            const ssize_t n = ::write(tubo[1], esito.data() + fatti, esito.size() - fatti);
            if (n <= 0) ::_exit(2);
            fatti += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string esito;
    char blocco[4096];
    for (ssize_t n; (n = ::read(tubo[0], blocco, sizeof blocco)) != 0;) {
        if (n > 0)
            esito.append(blocco, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    ::close(tubo[0]);
    int stato = 0;
    while (::waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(stato) && WEXITSTATUS(stato) == kMontaggioRifiutato) return std::nullopt;
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        return esito + "\n(child ended with status " + std::to_string(stato) + ")";
    return esito;
}

}  // namespace

std::string ConFileLimitati(long byte, const std::function<std::string()>& passo) {
    const auto esito = InFiglio(
        [byte] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limite{static_cast<rlim_t>(byte), static_cast<rlim_t>(byte)};
            return ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
        },
        passo);
    return esito ? *esito : std::string("setrlimit refused");
}

std::optional<std::string> SuDiscoPiccolo(const QString& cartella, long byte,
                                          const std::function<std::string()>& passo) {
    const QByteArray dove = QFile::encodeName(cartella);
    return InFiglio(
        [&dove, byte] {
            if (!SpazioDiMontaggio()) return false;
            // Keep the mount from reaching the parent's mount space.
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
            const std::string opzioni = "size=" + std::to_string(byte);
            return ::mount("tmpfs", dove.constData(), "tmpfs", MS_NOSUID | MS_NODEV, opzioni.c_str()) == 0;
        },
        passo);
}
