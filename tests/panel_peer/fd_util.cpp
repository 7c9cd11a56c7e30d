#include "panel_peer/fd_util.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace panel_peer {

void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace panel_peer
