// panel_peer: the test panel as a program, for tests that start the real zub.
//   panel_peer --family x|classic --tcp|--pty [--<setting> <value> ...]
// The first line written is the endpoint (TCP port or pty path); then each command line read
// from standard input is answered with one line. End of input or "quit" ends it.

#include <iostream>
#include <string>

#include "panel_peer/line_protocol.h"
#include "panel_peer/panel_peer.h"
#include "panel_peer/peer_settings.h"

int main(int argc, char** argv) {
    using namespace panel_peer;
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string error;
        if (arg == "--tcp" || arg == "--pty") {
            options.transport = arg == "--tcp" ? TransportKind::Tcp : TransportKind::Pty;
        } else if (arg.rfind("--", 0) == 0 && i + 1 < argc) {
            if (!ApplyStartSetting(options, arg.substr(2), argv[++i], error)) {
                std::cout << "error " << error << std::endl;
                return 2;
            }
        } else {
            std::cout << "error bad argument " << arg << std::endl;
            return 2;
        }
    }

    PanelPeer peer;
    const std::string endpoint = peer.start(options);
    if (endpoint.empty()) {
        std::cout << "error " << peer.error() << std::endl;
        return 1;
    }
    std::cout << endpoint << std::endl;

    LineProtocol protocol(peer);
    std::string line;
    while (!protocol.quitRequested() && std::getline(std::cin, line))
        std::cout << protocol.execute(line) << std::endl;
    peer.stop();
    return 0;
}
