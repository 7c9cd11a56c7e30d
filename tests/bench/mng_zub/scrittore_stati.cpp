// The benchmark's stand-in for many zub under the manager: rewrites
// <folder>/C<account>.mginf for accounts 000001 to <count> every second, as zub
// does (a temporary name, then a rename), until its standard input closes.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <count>\n", argv[0]);
        return 2;
    }
    const std::string cartella = argv[1];
    const int numero = std::atoi(argv[2]);
    for (int giro = 0;; ++giro) {
        for (int i = 1; i <= numero; ++i) {
            char account[32];
            std::snprintf(account, sizeof account, "C%06d.mginf", i);
            const std::string file = cartella + "/" + account;
            const std::string nuovo = file + ".new";
            char riga[96];
            const int n = std::snprintf(riga, sizeof riga, "-L1 -A%d -Z%d -SOFF1;HO2;AR3;PE4;\r\n", giro % 3,
                                        (giro + i) % 4);
            const int fd = ::open(nuovo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0) return 1;
            const bool scritto = ::write(fd, riga, static_cast<size_t>(n)) == n;
            ::close(fd);
            if (!scritto || ::rename(nuovo.c_str(), file.c_str()) != 0) return 1;
        }
        pollfd ingresso{0, POLLIN, 0};
        if (::poll(&ingresso, 1, 1000) > 0) {
            char c;
            if (::read(0, &c, 1) <= 0) return 0;
        }
    }
}
