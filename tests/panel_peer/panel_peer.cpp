#include "panel_peer/panel_peer.h"

#include <algorithm>
#include <future>

#include "panel_peer/peer_engine.h"

namespace panel_peer {

PanelPeer::PanelPeer() = default;

PanelPeer::~PanelPeer() { stop(); }

std::string PanelPeer::start(const Options& options) {
    if (running()) return endpoint();
    error_.clear();
    startTime_ = std::chrono::steady_clock::now();
    auto engine = std::make_unique<PeerEngine>(options, log_);
    if (!engine->open(error_)) return {};
    engine_ = std::move(engine);
    thread_ = std::thread([engine = engine_.get()] { engine->run(); });
    return engine_->endpoint();
}

void PanelPeer::stop() {
    if (!running()) return;
    engine_->stop();
    thread_.join();
    engine_.reset();
}

std::string PanelPeer::endpoint() const { return engine_ ? engine_->endpoint() : std::string(); }

bool PanelPeer::onPeer(std::function<void(PeerEngine&)> task) const {
    if (!running()) return false;
    std::promise<void> done;
    auto finished = done.get_future();
    PeerEngine* engine = engine_.get();
    if (!engine->post([&] {
            task(*engine);
            done.set_value();
        }))
        return false;
    finished.wait();
    return true;
}

void PanelPeer::setZone(int n, std::uint8_t status, std::uint8_t add) {
    if (n < 1 || n > 700) return;
    update([=](PanelState& s) {
        s.zoneStatus[n] = status;
        s.zoneAdd[n] = add;
    });
}

void PanelPeer::setOutput(int n, std::uint8_t value) {
    if (n < 1 || n > 250) return;
    update([=](PanelState& s) { s.outputs[n] = value; });
}

void PanelPeer::setSector(int n, std::uint8_t mode) {
    onPeer([=](PeerEngine& e) {
        PanelState& s = e.state();
        if (e.family() == Family::Classic) {
            if (n >= 1 && n <= 5) s.classicSectors[n] = mode;
            return;
        }
        if (n < 1 || n > 64) return;
        s.sectorMode[n] = mode;
        if (std::find(s.sectors.begin(), s.sectors.end(), n) == s.sectors.end()) {
            s.sectors.push_back(n);
            std::sort(s.sectors.begin(), s.sectors.end());
        }
    });
}

void PanelPeer::setSystemRecords(Bytes records) {
    update([records = std::move(records)](PanelState& s) { s.systemRecords = records; });
}

void PanelPeer::setMemory(std::vector<MemoryRecord> records) {
    update([records = std::move(records)](PanelState& s) { s.memory = records; });
}

void PanelPeer::classicSetRelay(int n, bool on) {
    if (n < 1 || n > 5) return;
    update([=](PanelState& s) { s.relays[n] = on; });
}

void PanelPeer::classicSetSiren(int n, bool on) {
    if (n < 1 || n > 5) return;
    update([=](PanelState& s) { s.sirens[n] = on; });
}

void PanelPeer::classicSetTamperOutput(bool on) {
    update([=](PanelState& s) { s.tamperOutput = on; });
}

void PanelPeer::update(std::function<void(PanelState&)> change) {
    onPeer([&](PeerEngine& e) { change(e.state()); });
}

bool PanelPeer::inject(const Fault& fault) {
    bool applied = false;
    if (!onPeer([&](PeerEngine& e) { applied = e.inject(fault); })) return false;
    return applied;
}

void PanelPeer::queueClassic(Bytes message) {
    update([message = std::move(message)](PanelState& s) { s.classicQueue.push_back({message, 0}); });
}

void PanelPeer::queueClassicState(int selector) {
    update([=](PanelState& s) { s.classicQueue.push_back({{}, selector}); });
}

std::optional<LogEntry> PanelPeer::waitForRequest(int code, std::chrono::milliseconds timeout,
                                                  std::size_t from, std::size_t* index) const {
    return log_.waitFor(
        [code](const LogEntry& e) { return e.direction == Direction::FromPc && e.crcGood && e.code == code; },
        timeout, from, index);
}

PanelState PanelPeer::state() const {
    PanelState copy;
    onPeer([&](PeerEngine& e) { copy = e.state(); });
    return copy;
}

}  // namespace panel_peer
