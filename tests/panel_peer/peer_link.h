#pragma once

#include <poll.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "panel_peer/bytes.h"

namespace panel_peer {

// What a link tells the engine.
class LinkEvents {
public:
    virtual void linkUp() = 0;
    virtual void linkDown() = 0;
    virtual void bytesIn(const std::uint8_t* data, std::size_t size) = 0;

protected:
    ~LinkEvents() = default;
};

// One transport of the peer, driven by the engine's poll loop on the peer's thread.
class PeerLink {
public:
    virtual ~PeerLink() = default;

    virtual bool open(std::string& error) = 0;
    virtual std::string endpoint() const = 0;
    virtual bool up() const = 0;

    // Appends the descriptors to watch; handleFds gets the same ones back, in the same order.
    virtual void addFds(std::vector<pollfd>& fds) = 0;
    virtual void handleFds(const pollfd* fds, std::size_t count) = 0;

    // Periodic look at the link, every tickMs (0: none).
    virtual int tickMs() const { return 0; }
    virtual void tick() {}

    virtual bool write(const Bytes& bytes) = 0;
    // Ends the link as a pulled cable would; the peer is ready for the next one.
    virtual void drop() = 0;
    // Only TCP has it; false elsewhere.
    virtual bool setBlackhole(bool on) = 0;
};

}  // namespace panel_peer
