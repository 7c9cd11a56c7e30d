#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "panel_peer/bytes.h"

namespace panel_peer {

enum class Family { X, Classic };
enum class TransportKind { Tcp, Pty };
enum class Direction { FromPc, ToPc };

// What the protocol X panel answers to a logout.
enum class LogoutMode { End, Login1, Silent };
// The classic panel's version offer.
enum class OfferMode { Single11, Multi, No11 };
// What happens to a second TCP client while one is served.
enum class SecondClient { Close, Refuse };
// The operator commands that faults can aim at.
enum class CommandKind { Bypass, Output, Arming };

enum class FaultKind {
    Silent,
    IgnoreCommand,
    RefuseNext,
    LoginResult,
    PanelEndsSession,
    WrongSession,
    BadCrc,
    SplitBurst,
    UnknownCodeFrame,
    Noise,
    EndOnlyBurst,
    Oversize,
    TwoMessagesOneRead,
    DropConnection,
    Blackhole,
    NoiseStream,
    Flood,
    LateReply,
};

// Once: used by the next reply it fits, then gone. On: stays until switched Off.
enum class FaultMode { Off, Once, On };

struct Fault {
    FaultKind kind = FaultKind::Silent;
    FaultMode mode = FaultMode::Once;
    CommandKind command = CommandKind::Bypass;  // IgnoreCommand, RefuseNext
    int value =
        0;  // LoginResult: result 0..4; RefuseNext: classic d2; SplitBurst: gap ms; BadCrc: 0 high, 1 low
    std::uint8_t sessionByte = 0;  // LoginResult
    Bytes bytes;                   // Noise
    int count = 0;                 // NoiseStream: bytes; Flood: bytes
    int periodMs = 0;              // NoiseStream: between two bytes; Flood: longest run; LateReply: delay
    std::uint8_t requestCode = 0;  // LateReply

    static Fault make(FaultKind kind, FaultMode mode = FaultMode::Once) {
        Fault f;
        f.kind = kind;
        f.mode = mode;
        return f;
    }

    static Fault silent(FaultMode mode = FaultMode::On) { return make(FaultKind::Silent, mode); }
    static Fault ignoreCommand(CommandKind c, FaultMode mode = FaultMode::On) {
        Fault f = make(FaultKind::IgnoreCommand, mode);
        f.command = c;
        return f;
    }
    static Fault refuseNext(CommandKind c, int classicReason = 128) {
        Fault f = make(FaultKind::RefuseNext);
        f.command = c;
        f.value = classicReason;
        return f;
    }
    static Fault loginResult(int result, std::uint8_t session) {
        Fault f = make(FaultKind::LoginResult);
        f.value = result;
        f.sessionByte = session;
        return f;
    }
    static Fault panelEndsSession() { return make(FaultKind::PanelEndsSession); }
    static Fault wrongSession(FaultMode mode = FaultMode::Once) {
        return make(FaultKind::WrongSession, mode);
    }
    static Fault badCrc(bool lowByte) {
        Fault f = make(FaultKind::BadCrc);
        f.value = lowByte ? 1 : 0;
        return f;
    }
    static Fault splitBurst(int gapMs) {
        Fault f = make(FaultKind::SplitBurst);
        f.value = gapMs;
        return f;
    }
    static Fault unknownCodeFrame() { return make(FaultKind::UnknownCodeFrame); }
    static Fault noise(Bytes bytes) {
        Fault f = make(FaultKind::Noise);
        f.bytes = std::move(bytes);
        return f;
    }
    static Fault endOnlyBurst() { return make(FaultKind::EndOnlyBurst); }
    static Fault oversize() { return make(FaultKind::Oversize); }
    static Fault twoMessagesOneRead() { return make(FaultKind::TwoMessagesOneRead); }
    static Fault dropConnection() { return make(FaultKind::DropConnection); }
    static Fault blackhole(bool on) {
        return make(FaultKind::Blackhole, on ? FaultMode::On : FaultMode::Off);
    }
    // One byte that belongs to no frame every periodMs, count of them, then it stops.
    static Fault noiseStream(int periodMs, int count) {
        Fault f = make(FaultKind::NoiseStream, FaultMode::On);
        f.periodMs = periodMs;
        f.count = count;
        return f;
    }
    // Bytes that belong to no frame as fast as the link takes them, until count bytes or
    // periodMs have gone.
    static Fault flood(int count, int periodMs) {
        Fault f = make(FaultKind::Flood, FaultMode::On);
        f.count = count;
        f.periodMs = periodMs;
        return f;
    }
    // The next reply to the X request with this code goes out delayMs later than usual.
    static Fault lateReply(std::uint8_t requestCode, int delayMs) {
        Fault f = make(FaultKind::LateReply);
        f.requestCode = requestCode;
        f.periodMs = delayMs;
        return f;
    }
};

struct Timings {
    int responseDelayMs = 5;     // protocol X: complete request to reply burst
    int startDelayMs = 300;      // classic: link up to the opening message
    int answerTimeoutMs = 3000;  // classic: wait for the PC's answer before resending
    int gapMs = 30;              // classic: answer to the next message
    int hangupCheckMs = 20;      // serial: how often a hung-up pty is looked at
    int staleFrameMs = 1000;     // an unfinished frame head is given up after this long
};

using MemoryRecord = std::array<std::uint8_t, 18>;

// Event records with valid dates; the first is 10:30 of 26/12/26, event 1, element 5.
std::vector<MemoryRecord> DefaultMemory(int count);

// The central alone, quiet: no condition, no output, voltage and credit not available.
Bytes QuietSystemRecords();

struct ClassicQueued {
    Bytes payload;          // a whole message from its class on
    int stateSelector = 0;  // or, when not 0, the state message of this selector as it is when sent
};

// The panel's settings and state, both families. Tables are numbered from 1 (index 0 unused).
struct PanelState {
    // Protocol X
    std::string code = "123456";
    std::uint8_t session = 7;  // session byte that the next accepted login gets
    bool sessionStep = false;  // each accepted login moves `session` on by one
    std::uint8_t versionHi = 1, versionLo = 0;
    int nZones = 10;
    int nOutputs = 8;
    std::array<std::uint8_t, 701>
        zoneStatus{};  // bit 0 open, 1 tamper, 2 bypass, 3 armed, 4 battery, 5 fault, 6 mask, 7 alarm
    std::array<std::uint8_t, 701> zoneAdd{};  // bit 0 supervision, 1 disqualified, 2 dirty lens
    std::array<std::uint8_t, 251> outputs{};
    std::vector<int> sectors{1};              // configured sectors, reported in this order
    std::array<std::uint8_t, 65> sectorMode;  // 0 ON, 1 HO, 2 AR, 3 PE, 4 OFF
    Bytes systemRecords = QuietSystemRecords();
    std::vector<MemoryRecord> memory = DefaultMemory(30);
    int memCount = 20;
    std::uint8_t refuseResult = 3;
    std::uint8_t replyByte5 = 0, replyByte6 = 0;  // header bytes 5 and 6 of the reply frames
    LogoutMode logoutMode = LogoutMode::End;
    bool unknownCodeSilent = false;
    bool loggedIn = false;
    std::uint8_t currentSession = 0;

    // Classic: zones use zoneStatus bits 0 (open), 1 (tamper), 2 (bypass) and 4 (battery);
    // outputs are on when their byte is not 0.
    std::optional<std::uint8_t> assocSectors;  // checked against the login's last byte when set
    std::uint8_t userNumber = 0;
    std::array<std::uint8_t, 6> classicSectors{};  // 0 disarmed, 1 ON, 2 HO, 3 AR, 4 PE
    std::array<bool, 6> relays{};
    std::array<bool, 6> sirens{};
    bool tamperOutput = false;
    OfferMode offerMode = OfferMode::Single11;
    int offerEvery = 1;
    std::deque<ClassicQueued> classicQueue;
    bool classicLoggedIn = false;
    int classicMisses = 0;       // messages resent for want of an answer
    int messagesSinceOffer = 0;  // counts towards offerEvery while logged out

    // Link
    bool linkUp = false;
    int connections = 0;           // links that came up since start
    std::uint64_t noiseBytes = 0;  // sent by the noise stream and the flood (not logged)
    bool noiseRunning = false;     // the noise stream or the flood is still going

    PanelState() { sectorMode.fill(4); }
};

struct Options {
    Family family = Family::X;
    TransportKind transport = TransportKind::Tcp;
    Timings timing;
    PanelState panel;
    SecondClient secondClient = SecondClient::Close;
    bool resetOnHangup = true;  // serial: a hang-up ends the session as a TCP disconnect does
    std::string ptyLink;        // serial: when set, a symbolic link here always names the current pty
};

struct LogEntry {
    std::chrono::steady_clock::time_point time;
    Direction direction = Direction::FromPc;
    Bytes bytes;
    bool crcGood = true;
    int code = -1;  // frame byte 3, -1 for bytes that are no frame (noise)
    std::string decoded;
    bool sessionMismatch = false;
    std::string note;
};

struct Violations {
    int badCrc = 0;
    int badSync = 0;  // byte 1 not 0x36, a length below 8, bytes between frames
    int badByte2 = 0;
    int badLength = 0;  // L not what the request needs
    int total() const { return badCrc + badSync + badByte2 + badLength; }
};

}  // namespace panel_peer
