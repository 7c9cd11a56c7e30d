#pragma once

#include <string>

#include "panel_peer/panel_peer.h"

namespace panel_peer {

// The executable's commands, one line in, one line out ("ok ...", "timeout" or "error ...").
class LineProtocol {
public:
    explicit LineProtocol(PanelPeer& peer) : peer_(peer) {}

    std::string execute(const std::string& line);
    bool quitRequested() const { return quit_; }

private:
    std::string fault(const std::vector<std::string>& words);
    std::string logLine(std::size_t from) const;

    PanelPeer& peer_;
    bool quit_ = false;
};

}  // namespace panel_peer
