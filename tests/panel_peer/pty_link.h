#pragma once

#include <string>

#include "panel_peer/peer_link.h"

namespace panel_peer {

// The serial line: the master of a pseudo-terminal whose slave the PC opens. The peer keeps no
// slave open, so a hang-up on the master tells that nobody holds the port.
class PtyLink : public PeerLink {
public:
    PtyLink(LinkEvents& events, int checkMs, std::string linkPath)
        : events_(events), checkMs_(checkMs), linkPath_(std::move(linkPath)) {}
    ~PtyLink() override;

    bool open(std::string& error) override;
    std::string endpoint() const override { return linkPath_.empty() ? slavePath_ : linkPath_; }
    bool up() const override { return up_; }
    void addFds(std::vector<pollfd>& fds) override;
    void handleFds(const pollfd* fds, std::size_t count) override;
    // The hang-up stays set while nobody holds the slave, so it is looked at on a timer
    // instead of being polled for.
    int tickMs() const override { return checkMs_; }
    void tick() override;
    bool write(const Bytes& bytes) override;
    // Closes the master, so that the PC's side hangs up, and opens a new pty.
    void drop() override;
    bool setBlackhole(bool) override { return false; }

    const std::string& slavePath() const { return slavePath_; }

private:
    bool openPty(std::string& error);
    void hungUp();

    LinkEvents& events_;
    int checkMs_;
    std::string linkPath_;
    std::string slavePath_;
    int master_ = -1;
    bool up_ = false;
};

}  // namespace panel_peer
