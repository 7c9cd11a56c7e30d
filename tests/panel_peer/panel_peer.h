#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "panel_peer/peer_log.h"
#include "panel_peer/peer_types.h"

namespace panel_peer {

class PeerEngine;

// A control panel of our own for link tests, on a thread of its own. Every call may come from
// any thread: it is queued to the peer's thread and returns once the peer has done it.
class PanelPeer {
public:
    PanelPeer();
    ~PanelPeer();
    PanelPeer(const PanelPeer&) = delete;
    PanelPeer& operator=(const PanelPeer&) = delete;

    // Opens the transport and starts the thread. Returns the endpoint, the TCP port in decimal or
    // the path of the pty's slave (or options.ptyLink); empty on failure, with error() telling why.
    std::string start(const Options& options);
    void stop();
    bool running() const { return thread_.joinable(); }
    std::string endpoint() const;
    const std::string& error() const { return error_; }
    // The moment start() was called, the origin of the log's times in the line protocol.
    std::chrono::steady_clock::time_point startTime() const { return startTime_; }

    // State. Zones and outputs serve both families (classic zones: status bits 0, 1, 2 and 4).
    // setSector sets a protocol X sector's mode (adding it to the configured sectors) or a classic
    // sector's state 0..4.
    void setZone(int n, std::uint8_t status, std::uint8_t add = 0);
    void setOutput(int n, std::uint8_t value);
    void setSector(int n, std::uint8_t mode);
    void setSystemRecords(Bytes records);
    void setMemory(std::vector<MemoryRecord> records);
    void classicSetRelay(int n, bool on);
    void classicSetSiren(int n, bool on);
    void classicSetTamperOutput(bool on);
    // Any other change of settings or state, done on the peer's thread.
    void update(std::function<void(PanelState&)> change);

    // False when the fault does not apply (a blackhole on a pty, the panel ending a session that
    // has no link, a peer that is not running).
    bool inject(const Fault& fault);
    // A spontaneous classic message (from the class byte on), sent after an idle answer.
    void queueClassic(Bytes message);
    // The state message of a selector, built when it is sent.
    void queueClassicState(int selector);

    std::vector<LogEntry> log(std::size_t from = 0) const { return log_.entries(from); }
    std::size_t logSize() const { return log_.size(); }
    // The first sound PC frame with this code (frame byte 3) at log index `from` or later.
    std::optional<LogEntry> waitForRequest(int code, std::chrono::milliseconds timeout, std::size_t from = 0,
                                           std::size_t* index = nullptr) const;
    // The predicate runs with the log locked: it must not call back into the peer.
    std::optional<LogEntry> waitFor(const std::function<bool(const LogEntry&)>& match,
                                    std::chrono::milliseconds timeout, std::size_t from = 0,
                                    std::size_t* index = nullptr) const {
        return log_.waitFor(match, timeout, from, index);
    }
    Violations violations() const { return log_.violations(); }
    PanelState state() const;

private:
    bool onPeer(std::function<void(PeerEngine&)> task) const;

    PeerLog log_;
    std::unique_ptr<PeerEngine> engine_;
    std::thread thread_;
    std::string error_;
    std::chrono::steady_clock::time_point startTime_{};
};

}  // namespace panel_peer
