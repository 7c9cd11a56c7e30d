#pragma once

#include <string>

#include "panel_peer/bytes.h"
#include "panel_peer/peer_types.h"

namespace panel_peer {

// The PC's end of a link to the peer in tests, without any of the peer's own code:
// a TCP socket to 127.0.0.1 or the pty's slave in raw mode.
class RawClient {
public:
    RawClient() = default;
    ~RawClient() { close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // `endpoint` is the TCP port or the slave's path, as the peer reported it.
    bool open(TransportKind transport, const std::string& endpoint);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    bool send(const Bytes& bytes);
    // Waits until `count` bytes have come or `timeoutMs` has passed; returns what came.
    Bytes read(std::size_t count, int timeoutMs);
    // Everything that comes within `ms`.
    Bytes readFor(int ms);
    // The peer closed its end (end of file, hang-up or reset) within `timeoutMs`.
    bool seesClose(int timeoutMs);

private:
    int fd_ = -1;
    bool closed_ = false;
};

// "08 36 00" into bytes; an unreadable text is a fault of the test itself.
Bytes Hex(const char* text);

// Timings short enough for tests.
Options FastOptions(Family family, TransportKind transport);

}  // namespace panel_peer
