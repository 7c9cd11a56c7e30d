#include "panel_peer/pty_link.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>

#include "panel_peer/fd_util.h"

namespace panel_peer {

PtyLink::~PtyLink() {
    CloseFd(master_);
    if (!linkPath_.empty()) ::unlink(linkPath_.c_str());
}

bool PtyLink::openPty(std::string& error) {
    termios raw{};
    ::cfmakeraw(&raw);
    // Nothing echoed, translated or held back by flow control.
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cflag |= CLOCAL | CREAD;
    ::cfsetspeed(&raw, B57600);
    int slave = -1;
    if (::openpty(&master_, &slave, nullptr, &raw, nullptr) < 0) {
        error = ErrnoText("openpty");
        return false;
    }
    char name[PATH_MAX] = {};
    if (::ttyname_r(slave, name, sizeof name) != 0) {
        error = ErrnoText("ttyname");
        ::close(slave);
        CloseFd(master_);
        return false;
    }
    slavePath_ = name;
    ::close(slave);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    if (!linkPath_.empty()) {
        const std::string temp = linkPath_ + ".new";
        ::unlink(temp.c_str());
        if (::symlink(slavePath_.c_str(), temp.c_str()) < 0 ||
            ::rename(temp.c_str(), linkPath_.c_str()) < 0) {
            error = ErrnoText("symlink");
            return false;
        }
    }
    up_ = false;
    return true;
}

bool PtyLink::open(std::string& error) { return openPty(error); }

void PtyLink::tick() {
    if (up_ || master_ < 0) return;
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, 0) >= 0 && !(p.revents & POLLHUP)) {
        up_ = true;
        events_.linkUp();
    }
}

void PtyLink::addFds(std::vector<pollfd>& fds) {
    if (up_) fds.push_back({master_, POLLIN, 0});
}

void PtyLink::handleFds(const pollfd* fds, std::size_t count) {
    if (count == 0 || !up_) return;
    const short revents = fds[0].revents;
    if (revents & POLLIN) {
        std::uint8_t buffer[4096];
        for (;;) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0) {
                events_.bytesIn(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            // EIO: nobody holds the slave any more.
            if (n < 0 && errno == EIO) {
                hungUp();
                return;
            }
            break;
        }
    }
    if (revents & (POLLHUP | POLLERR)) hungUp();
}

void PtyLink::hungUp() {
    if (!up_) return;
    up_ = false;
    events_.linkDown();
}

bool PtyLink::write(const Bytes& bytes) {
    // Bytes written while hung up would wait in the buffer for the next PC that opens the port.
    if (!up_) return false;
    std::size_t done = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return false;
        // The slave's input queue is full: wait until the PC reads.
        if (std::chrono::steady_clock::now() > deadline) return false;
        pollfd p{master_, POLLOUT, 0};
        ::poll(&p, 1, 20);
    }
    return true;
}

void PtyLink::drop() {
    CloseFd(master_);
    hungUp();
    std::string error;
    openPty(error);
}

}  // namespace panel_peer
