#include "panel_peer/peer_engine.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>

#include "panel_peer/classic_messages.h"
#include "panel_peer/fd_util.h"
#include "panel_peer/frame_builder.h"
#include "panel_peer/frame_description.h"
#include "panel_peer/pty_link.h"
#include "panel_peer/tcp_link.h"

namespace panel_peer {

using Clock = TimerQueue::Clock;

PeerEngine::PeerEngine(const Options& options, PeerLog& log)
    : options_(options),
      log_(log),
      state_(options.panel),
      panelX_(state_, faults_),
      panelClassic_(state_, faults_) {
    LinkEvents& events = *this;
    if (options_.transport == TransportKind::Tcp)
        link_ = std::make_unique<TcpLink>(events, options_.secondClient);
    else
        link_ =
            std::make_unique<PtyLink>(events, std::max(1, options_.timing.hangupCheckMs), options_.ptyLink);
}

PeerEngine::~PeerEngine() {
    link_.reset();
    CloseFd(wakeFd_);
}

bool PeerEngine::open(std::string& error) {
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ < 0) {
        error = ErrnoText("eventfd");
        return false;
    }
    if (!link_->open(error)) return false;
    publishEndpoint();
    return true;
}

std::string PeerEngine::endpoint() const {
    std::lock_guard lock(endpointMutex_);
    return endpoint_;
}

void PeerEngine::publishEndpoint() {
    std::lock_guard lock(endpointMutex_);
    endpoint_ = link_->endpoint();
}

bool PeerEngine::post(std::function<void()> task) {
    {
        std::lock_guard lock(tasksMutex_);
        if (finished_) return false;
        tasks_.push_back(std::move(task));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
    return true;
}

void PeerEngine::stop() {
    stopping_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

void PeerEngine::runTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(tasksMutex_);
        tasks.swap(tasks_);
    }
    for (auto& task : tasks) task();
}

void PeerEngine::scheduleTick() {
    if (link_->tickMs() <= 0) return;
    timers_.add(link_->tickMs(), [this] {
        link_->tick();
        scheduleTick();
    });
}

void PeerEngine::run() {
    scheduleTick();
    std::vector<pollfd> fds;
    while (!stopping_) {
        runTasks();
        timers_.runDue(Clock::now());
        if (stopping_) break;
        fds.assign(1, pollfd{wakeFd_, POLLIN, 0});
        link_->addFds(fds);
        const int timeout = timers_.msUntilNext(Clock::now());
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
        if (fds[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] ssize_t n = ::read(wakeFd_, &count, sizeof count);
        }
        link_->handleFds(fds.data() + 1, fds.size() - 1);
    }
    // Whoever waits on a posted task gets its answer; later posts are refused.
    {
        std::lock_guard lock(tasksMutex_);
        finished_ = true;
    }
    runTasks();
}

// ---- link events

void PeerEngine::linkUp() {
    ++generation_;
    hunter_.reset();
    state_.linkUp = true;
    ++state_.connections;
    lastWriteDue_ = Clock::now();
    outstanding_ = false;
    stalled_ = false;
    if (options_.family == Family::Classic) {
        const int g = generation_;
        classicTimer_ = timers_.add(options_.timing.startDelayMs, [this, g] {
            if (g == generation_) classicSend(panelClassic_.opening());
        });
    }
}

void PeerEngine::linkDown() {
    ++generation_;
    hunter_.reset();
    state_.linkUp = false;
    timers_.cancel(staleTimer_);
    timers_.cancel(answerTimer_);
    timers_.cancel(classicTimer_);
    outstanding_ = false;
    stalled_ = false;
    if (options_.transport == TransportKind::Tcp || options_.resetOnHangup) {
        panelX_.linkDropped();
        panelClassic_.linkDropped();
    }
}

void PeerEngine::bytesIn(const std::uint8_t* data, std::size_t size) { takeFrames(hunter_.feed(data, size)); }

void PeerEngine::takeFrames(const std::vector<RxFrame>& frames) {
    if (hunter_.syncErrors() != syncErrorsSeen_) {
        Violations v;
        v.badSync = hunter_.syncErrors() - syncErrorsSeen_;
        syncErrorsSeen_ = hunter_.syncErrors();
        log_.addViolations(v);
    }
    for (const RxFrame& frame : frames) onFrame(frame);
    timers_.cancel(staleTimer_);
    staleTimer_ = 0;
    if (hunter_.hasPartial()) {
        const int g = generation_;
        staleTimer_ = timers_.add(options_.timing.staleFrameMs, [this, g] {
            staleTimer_ = 0;
            if (g == generation_) takeFrames(hunter_.dropStaleHead());
        });
    }
}

void PeerEngine::onFrame(const RxFrame& frame) {
    const Bytes& f = frame.bytes;
    LogEntry entry;
    entry.time = Clock::now();
    entry.direction = Direction::FromPc;
    entry.bytes = f;
    entry.crcGood = frame.crcGood;
    entry.code = f[3];
    entry.decoded = DescribeFrame(options_.family, Direction::FromPc, f);
    Violations v;
    if (!frame.crcGood) {
        v.badCrc = 1;
        log_.addViolations(v);
        entry.note = "bad-crc";
        log_.add(std::move(entry));
        return;
    }
    if (f[2] != 0) v.badByte2 = 1;
    const int expected = ExpectedRequestLength(options_.family, f);
    if (expected != 0 && f[0] != expected) v.badLength = 1;
    if (v.total() > 0) log_.addViolations(v);

    if (options_.family == Family::X) {
        entry.sessionMismatch = panelX_.sessionMismatch(f);
        log_.add(std::move(entry));
        answerX(f);
    } else {
        if (!outstanding_) entry.note = "unexpected";
        log_.add(std::move(entry));
        answerClassic(f);
    }
}

// ---- protocol X

void PeerEngine::answerX(const Bytes& request) {
    if (faults_.take(FaultKind::Silent)) return;
    int delay = options_.timing.responseDelayMs;
    if (const Fault* late = faults_.peek(FaultKind::LateReply); late && late->requestCode == request[3])
        delay += faults_.take(FaultKind::LateReply)->periodMs;
    std::vector<Bytes> frames = panelX_.answer(request);
    if (!frames.empty()) scheduleWrite(std::move(frames), delay);
}

// ---- noise stream and flood: bytes that belong to no frame, not logged

namespace {
constexpr std::uint8_t kNoiseByte = 0x00;  // never 0x36, so it never starts a frame
constexpr std::size_t kFloodChunk = 65536;
}  // namespace

void PeerEngine::stopNoise() {
    timers_.cancel(noiseTimer_);
    noiseTimer_ = 0;
    noiseLeft_ = 0;
    state_.noiseRunning = false;
}

void PeerEngine::noiseTick() {
    noiseTimer_ = 0;
    if (link_->up() && link_->write(Bytes{kNoiseByte})) ++state_.noiseBytes;
    if (--noiseLeft_ <= 0) return stopNoise();
    noiseTimer_ = timers_.add(std::max(1, noise_.periodMs), [this] { noiseTick(); });
}

void PeerEngine::floodTick() {
    noiseTimer_ = 0;
    const std::size_t size = std::min(kFloodChunk, static_cast<std::size_t>(noiseLeft_));
    if (link_->up() && link_->write(Bytes(size, kNoiseByte))) {
        state_.noiseBytes += size;
        noiseLeft_ -= static_cast<int>(size);
    }
    // A flood ends with its link, too: it never spins on a link that is gone.
    if (noiseLeft_ <= 0 || Clock::now() >= floodEnd_ || !link_->up()) return stopNoise();
    noiseTimer_ = timers_.add(0, [this] { floodTick(); });
}

// ---- classic

void PeerEngine::answerClassic(const Bytes& answer) {
    if (!outstanding_) return;
    timers_.cancel(answerTimer_);
    outstanding_ = false;
    Bytes next = panelClassic_.next(answer);
    const int g = generation_;
    classicTimer_ = timers_.add(options_.timing.gapMs, [this, g, next] {
        if (g == generation_) classicSend(next);
    });
}

void PeerEngine::armAnswerTimer(bool countMiss) {
    const int g = generation_;
    outstanding_ = true;
    answerTimer_ = timers_.add(options_.timing.answerTimeoutMs, [this, g, countMiss] {
        if (g != generation_) return;
        if (countMiss) ++state_.classicMisses;
        outstanding_ = false;
        classicSend(lastMessage_);
    });
}

void PeerEngine::classicSend(Bytes message) {
    lastMessage_ = std::move(message);
    if (auto silent = faults_.take(FaultKind::Silent)) {
        if (silent->mode == FaultMode::On) {
            stalled_ = true;
            return;
        }
        // Kept back once: it goes out again when the answer would have been late.
        armAnswerTimer(false);
        return;
    }
    std::vector<Bytes> frames{BuildFrame(lastMessage_)};
    if (faults_.take(FaultKind::TwoMessagesOneRead)) frames.push_back(BuildFrame(classic::Idle()));
    scheduleWrite(std::move(frames), 0);
    armAnswerTimer(true);
}

// ---- writing

void PeerEngine::scheduleWrite(std::vector<Bytes> frames, int delayMs) {
    const auto now = Clock::now();
    // Writes keep their order, whatever their delays.
    const auto due = std::max(now + std::chrono::milliseconds(delayMs), lastWriteDue_);
    Bytes noise;
    if (auto f = faults_.take(FaultKind::Noise)) noise = f->bytes;
    if (auto f = faults_.take(FaultKind::BadCrc)) {
        Bytes& first = frames.front();
        first[first.size() - (f->value != 0 ? 1 : 2)] ^= 0xFF;
    }
    Bytes raw = noise;
    for (const Bytes& frame : frames) raw.insert(raw.end(), frame.begin(), frame.end());

    const int g = generation_;
    const auto split = faults_.take(FaultKind::SplitBurst);
    if (split && raw.size() >= 2) {
        const auto cut = static_cast<std::ptrdiff_t>(raw.size() / 2);
        Bytes first(raw.begin(), raw.begin() + cut);
        Bytes rest(raw.begin() + cut, raw.end());
        timers_.addAt(due, [this, g, first, frames, noise] { writeNow(g, first, frames, noise, "split"); });
        lastWriteDue_ = due + std::chrono::milliseconds(std::max(0, split->value));
        timers_.addAt(lastWriteDue_, [this, g, rest] {
            if (g == generation_) link_->write(rest);
        });
        return;
    }
    lastWriteDue_ = due;
    timers_.addAt(due, [this, g, raw, frames, noise] { writeNow(g, raw, frames, noise, ""); });
}

void PeerEngine::writeNow(int generation, const Bytes& raw, const std::vector<Bytes>& frames,
                          const Bytes& noise, const std::string& note) {
    if (generation != generation_) return;
    // Logged before the write, so that whoever has read the bytes finds them in the log.
    const bool up = link_->up();
    const auto now = Clock::now();
    auto logOne = [&](const Bytes& bytes, bool isFrame) {
        LogEntry e;
        e.time = now;
        e.direction = Direction::ToPc;
        e.bytes = bytes;
        e.code = isFrame && bytes.size() > 3 ? bytes[3] : -1;
        e.crcGood = isFrame && FrameIsSound(bytes);
        e.decoded = isFrame ? DescribeFrame(options_.family, Direction::ToPc, bytes) : "NOISE";
        e.note = up ? note : "not-sent";
        log_.add(std::move(e));
    };
    if (!noise.empty()) logOne(noise, false);
    for (const Bytes& frame : frames) logOne(frame, true);
    if (up) link_->write(raw);
}

// ---- faults

bool PeerEngine::inject(const Fault& fault) {
    switch (fault.kind) {
        case FaultKind::PanelEndsSession:
            if (options_.family != Family::X || !link_->up()) return false;
            scheduleWrite(panelX_.endSession(), 0);
            return true;
        case FaultKind::DropConnection:
            link_->drop();
            publishEndpoint();
            return true;
        case FaultKind::Blackhole:
            return link_->setBlackhole(fault.mode != FaultMode::Off);
        case FaultKind::NoiseStream:
        case FaultKind::Flood:
            stopNoise();
            if (fault.mode == FaultMode::Off || fault.count <= 0) return true;
            noise_ = fault;
            noiseLeft_ = fault.count;
            state_.noiseRunning = true;
            if (fault.kind == FaultKind::Flood) {
                floodEnd_ = Clock::now() + std::chrono::milliseconds(std::max(1, fault.periodMs));
                noiseTimer_ = timers_.add(0, [this] { floodTick(); });
            } else {
                noiseTimer_ = timers_.add(std::max(1, fault.periodMs), [this] { noiseTick(); });
            }
            return true;
        default:
            break;
    }
    faults_.set(fault);
    if (fault.kind == FaultKind::Silent && fault.mode == FaultMode::Off && stalled_) {
        stalled_ = false;
        const int g = generation_;
        classicTimer_ = timers_.add(options_.timing.gapMs, [this, g] {
            if (g == generation_) classicSend(lastMessage_);
        });
    }
    return true;
}

}  // namespace panel_peer
