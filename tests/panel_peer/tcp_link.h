#pragma once

#include "panel_peer/peer_link.h"
#include "panel_peer/peer_types.h"

namespace panel_peer {

// The IP module: a listener on 127.0.0.1 serving one client at a time.
class TcpLink : public PeerLink {
public:
    TcpLink(LinkEvents& events, SecondClient second) : events_(events), second_(second) {}
    ~TcpLink() override;

    bool open(std::string& error) override;
    std::string endpoint() const override { return std::to_string(port_); }
    bool up() const override { return client_ >= 0; }
    void addFds(std::vector<pollfd>& fds) override;
    void handleFds(const pollfd* fds, std::size_t count) override;
    bool write(const Bytes& bytes) override;
    void drop() override;
    bool setBlackhole(bool on) override;

private:
    bool listenOnPort(int backlog, std::string& error);
    void accept();
    void readClient();
    void closeClient();
    void closeAll();

    LinkEvents& events_;
    SecondClient second_;
    int port_ = 0;
    int listener_ = -1;
    int client_ = -1;
    int prefill_ = -1;  // the peer's own connection that fills the blackhole's accept queue
    bool blackhole_ = false;
    int listenerSlot_ = -1;  // where addFds put each descriptor
    int clientSlot_ = -1;
};

}  // namespace panel_peer
