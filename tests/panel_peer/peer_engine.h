#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "panel_peer/fault_set.h"
#include "panel_peer/frame_hunter.h"
#include "panel_peer/panel_classic.h"
#include "panel_peer/panel_x.h"
#include "panel_peer/peer_link.h"
#include "panel_peer/peer_log.h"
#include "panel_peer/peer_types.h"
#include "panel_peer/timer_queue.h"

namespace panel_peer {

// The peer's poll loop: the transport, the frame hunter, the panel of the chosen family, the timers
// and the writes. Everything but post(), stop() and endpoint() runs on the peer's thread.
class PeerEngine : private LinkEvents {
public:
    PeerEngine(const Options& options, PeerLog& log);
    ~PeerEngine();

    bool open(std::string& error);  // before run(), on the starting thread
    void run();

    // Any thread. False once the loop has ended: the task will never run.
    bool post(std::function<void()> task);
    void stop();
    std::string endpoint() const;

    Family family() const { return options_.family; }

    // Peer's thread.
    PanelState& state() { return state_; }
    bool inject(const Fault& fault);

private:
    void linkUp() override;
    void linkDown() override;
    void bytesIn(const std::uint8_t* data, std::size_t size) override;

    void runTasks();
    void scheduleTick();
    void takeFrames(const std::vector<RxFrame>& frames);
    void onFrame(const RxFrame& frame);
    void answerX(const Bytes& request);
    void noiseTick();
    void floodTick();
    void stopNoise();
    void answerClassic(const Bytes& answer);
    void classicSend(Bytes message);
    void armAnswerTimer(bool countMiss);
    void scheduleWrite(std::vector<Bytes> frames, int delayMs);
    void writeNow(int generation, const Bytes& raw, const std::vector<Bytes>& frames, const Bytes& noise,
                  const std::string& note);
    void publishEndpoint();

    Options options_;
    PeerLog& log_;
    PanelState state_;
    FaultSet faults_;
    PanelX panelX_;
    PanelClassic panelClassic_;
    FrameHunter hunter_;
    TimerQueue timers_;
    std::unique_ptr<PeerLink> link_;

    int wakeFd_ = -1;
    std::atomic<bool> stopping_{false};
    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;
    bool finished_ = false;  // under tasksMutex_
    mutable std::mutex endpointMutex_;
    std::string endpoint_;

    int generation_ = 0;  // one per link; writes and timers of an earlier link are dropped
    TimerQueue::Clock::time_point lastWriteDue_{};
    int syncErrorsSeen_ = 0;
    int staleTimer_ = 0;
    int answerTimer_ = 0;
    int classicTimer_ = 0;
    bool outstanding_ = false;  // classic: a message waits for its answer
    bool stalled_ = false;      // classic: silent held a message back
    int noiseTimer_ = 0;        // the noise stream's or the flood's next write
    Fault noise_;               // the noise stream or the flood under way
    int noiseLeft_ = 0;         // its bytes still to go
    TimerQueue::Clock::time_point floodEnd_{};
    Bytes lastMessage_;
};

}  // namespace panel_peer
