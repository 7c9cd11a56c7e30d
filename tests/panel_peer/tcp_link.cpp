#include "panel_peer/tcp_link.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "panel_peer/fd_util.h"

namespace panel_peer {

namespace {

constexpr int kBacklog = 4;

sockaddr_in Loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

}  // namespace

TcpLink::~TcpLink() { closeAll(); }

void TcpLink::closeAll() {
    CloseFd(client_);
    CloseFd(prefill_);
    CloseFd(listener_);
}

bool TcpLink::listenOnPort(int backlog, std::string& error) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error = ErrnoText("socket");
        return false;
    }
    // The port is taken again after a refusal or a blackhole; connections in TIME_WAIT must not stop that.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a = Loopback(port_);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0 || ::listen(fd, backlog) < 0) {
        error = ErrnoText("bind/listen");
        ::close(fd);
        return false;
    }
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    listener_ = fd;
    return true;
}

bool TcpLink::open(std::string& error) { return listenOnPort(kBacklog, error); }

void TcpLink::addFds(std::vector<pollfd>& fds) {
    clientSlot_ = listenerSlot_ = -1;
    const std::size_t base = fds.size();  // slots count from our first descriptor
    if (client_ >= 0) {
        clientSlot_ = static_cast<int>(fds.size() - base);
        fds.push_back({client_, POLLIN, 0});
    }
    // The blackhole's listener is never accepted from: its queue stays full.
    if (listener_ >= 0 && !blackhole_) {
        listenerSlot_ = static_cast<int>(fds.size() - base);
        fds.push_back({listener_, POLLIN, 0});
    }
}

void TcpLink::handleFds(const pollfd* fds, std::size_t) {
    // The client first: closing it may put a new listener where the old one was.
    if (clientSlot_ >= 0 && fds[clientSlot_].fd == client_ && fds[clientSlot_].revents) readClient();
    if (listenerSlot_ >= 0 && fds[listenerSlot_].fd == listener_ && (fds[listenerSlot_].revents & POLLIN))
        accept();
}

void TcpLink::accept() {
    for (;;) {
        int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) return;
        if (client_ >= 0) {
            ::close(fd);  // one client at a time
            continue;
        }
        client_ = fd;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // A PC that stops reading must not hold the peer's thread for ever.
        timeval limit{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        events_.linkUp();
        if (second_ == SecondClient::Refuse) {
            CloseFd(listener_);
            return;
        }
    }
}

void TcpLink::readClient() {
    std::uint8_t buffer[4096];
    const ssize_t n = ::read(client_, buffer, sizeof buffer);
    if (n > 0) {
        events_.bytesIn(buffer, static_cast<std::size_t>(n));
        return;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    closeClient();
    events_.linkDown();
}

void TcpLink::closeClient() {
    CloseFd(client_);
    std::string error;
    if (listener_ < 0 && !blackhole_) listenOnPort(kBacklog, error);
}

bool TcpLink::write(const Bytes& bytes) {
    if (client_ < 0) return false;
    std::size_t done = 0;
    // The socket blocks, so one send takes the whole burst.
    while (done < bytes.size()) {
        const ssize_t n = ::send(client_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void TcpLink::drop() {
    if (client_ < 0) return;
    closeClient();
    events_.linkDown();
}

bool TcpLink::setBlackhole(bool on) {
    if (on == blackhole_) return true;
    std::string error;
    if (!on) {
        CloseFd(prefill_);
        CloseFd(listener_);
        blackhole_ = false;
        return listenOnPort(kBacklog, error);
    }
    blackhole_ = true;
    const bool wasUp = client_ >= 0;
    CloseFd(client_);
    CloseFd(listener_);
    if (wasUp) events_.linkDown();
    // With a backlog of 0 the queue holds one connection; once it is full the kernel drops
    // further SYNs, and a client's connect runs into its time-out.
    if (!listenOnPort(0, error)) {
        blackhole_ = false;
        listenOnPort(kBacklog, error);
        return false;
    }
    prefill_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in a = Loopback(port_);
    ::connect(prefill_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    pollfd p{prefill_, POLLOUT, 0};
    return ::poll(&p, 1, 1000) == 1 && (p.revents & POLLOUT);
}

}  // namespace panel_peer
