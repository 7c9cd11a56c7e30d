#include "panel_peer/panel_x.h"

#include <algorithm>

#include "panel_peer/frame_builder.h"
#include "panel_peer/x_codes.h"
#include "panel_peer/x_records.h"

namespace panel_peer {

using namespace xcode;

namespace {

bool KnownRequest(std::uint8_t code) {
    switch (code) {
        case kLogin:
        case kLogout:
        case kInfo:
        case kBypass:
        case kArming:
        case kOutput:
        case kMemory:
        case kSysVersion:
        case kZones:
        case kZonesAdd:
        case kSectors:
        case kOutputs:
        case kSystem:
            return true;
        default:
            return false;
    }
}

// Without the oversize fault a burst never holds more than the PC can store.
std::vector<Bytes> WithinLimit(std::vector<Bytes> recs) {
    std::size_t total = 0;
    for (std::size_t i = 0; i < recs.size(); ++i) {
        total += recs[i].size();
        if (total > kBurstDataLimit) {
            recs.resize(i);
            break;
        }
    }
    return recs;
}

Bytes Record3(int number, std::uint8_t value) {
    return {static_cast<std::uint8_t>(number >> 8), static_cast<std::uint8_t>(number & 0xFF), value};
}

// The login carries each digit of the code as its value; the PC sends 0 for anything else.
std::uint8_t DigitValue(const std::string& code, std::size_t i) {
    if (i >= code.size() || code[i] < '0' || code[i] > '9') return 0;
    return static_cast<std::uint8_t>(code[i] - '0');
}

int Number16(const Bytes& request, std::size_t at) { return request[at] << 8 | request[at + 1]; }

}  // namespace

std::vector<Bytes> PanelX::finish(Reply reply, std::uint8_t requestSession) {
    std::vector<Bytes> frames;
    std::uint8_t endSession = requestSession;
    if (!reply.chunks.empty()) {
        std::uint8_t s = reply.session;
        if (faults_.take(FaultKind::WrongSession)) s = static_cast<std::uint8_t>(s + 1);
        for (const Bytes& chunk : reply.chunks)
            frames.push_back(XFrame(reply.code, s, chunk, state_.replyByte5, state_.replyByte6));
        endSession = s;
    }
    if (faults_.take(FaultKind::UnknownCodeFrame)) {
        const auto at =
            frames.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(frames.size()));
        frames.insert(at, XFrame(kUnknownReply, endSession, {0x00, 0x01, 0x00}));
    }
    frames.push_back(XEndFrame(endSession));
    if (reply.chunks.empty() && faults_.take(FaultKind::EndOnlyBurst))
        frames.push_back(XEndFrame(endSession));
    return frames;
}

PanelX::Reply PanelX::records(std::uint8_t code, const std::vector<Bytes>& recs, std::size_t perFrame) {
    Reply reply{code, state_.currentSession, {}};
    if (recs.empty()) return reply;
    if (faults_.take(FaultKind::Oversize))
        reply.chunks = PackRecords(RepeatPast(recs, 20000), perFrame);
    else
        reply.chunks = PackRecords(WithinLimit(recs), perFrame);
    return reply;
}

std::vector<Bytes> PanelX::answer(const Bytes& request) {
    if (request.size() < 9) return {};
    const std::uint8_t code = request[3];
    const std::uint8_t requestSession = request[4];
    if (!KnownRequest(code)) return state_.unknownCodeSilent ? std::vector<Bytes>{} : endOnly(requestSession);
    if (code == kInfo) return endOnly(requestSession);
    if (code == kLogin) return login(request);
    // The PC takes an empty reply before login as the answer to its INFO.
    if (!state_.loggedIn) return endOnly(requestSession);

    const std::uint8_t s = state_.currentSession;
    switch (code) {
        case kLogout:
            return logout(requestSession);
        case kSysVersion:
            return finish(Reply{kSysVersion, s, {{state_.versionHi, state_.versionLo}}}, requestSession);
        case kZones:
        case kZonesAdd: {
            std::vector<Bytes> recs;
            const auto& table = code == kZones ? state_.zoneStatus : state_.zoneAdd;
            for (int z = 1; z <= std::clamp(state_.nZones, 0, 700); ++z) recs.push_back(Record3(z, table[z]));
            return finish(records(code, recs, kRecordsPerFrame), requestSession);
        }
        case kSectors: {
            std::vector<Bytes> recs;
            for (int n : state_.sectors)
                if (n >= 1 && n <= 64) recs.push_back(Record3(n, state_.sectorMode[n]));
            return finish(records(code, recs, kRecordsPerFrame), requestSession);
        }
        case kOutputs: {
            std::vector<Bytes> recs;
            for (int o = 1; o <= std::clamp(state_.nOutputs, 0, 250); ++o)
                recs.push_back(Record3(o, state_.outputs[o]));
            return finish(records(code, recs, kRecordsPerFrame), requestSession);
        }
        case kSystem: {
            std::vector<Bytes> recs = SplitSystemRecords(state_.systemRecords);
            if (!recs.empty() && faults_.take(FaultKind::Oversize))
                recs = RepeatPast(recs, 20000);
            else
                recs = WithinLimit(std::move(recs));
            return finish(Reply{kSystem, s, PackRecordsBySize(recs, kMaxFrameData)}, requestSession);
        }
        case kBypass:
            return bypass(request);
        case kOutput:
            return output(request);
        case kArming:
            return arming(request);
        case kMemory:
            return memory(request);
        default:
            return endOnly(requestSession);
    }
}

std::vector<Bytes> PanelX::login(const Bytes& request) {
    const std::uint8_t requestSession = request[4];
    if (auto forced = faults_.take(FaultKind::LoginResult)) {
        const auto result = static_cast<std::uint8_t>(forced->value);
        state_.loggedIn = result == 0;
        if (state_.loggedIn) state_.currentSession = forced->sessionByte;
        return finish(Reply{kAgeLogin, forced->sessionByte, {{0x00, 0x00, result}}}, requestSession);
    }
    bool match = request.size() >= 16;
    for (std::size_t i = 0; match && i < 6; ++i) match = request[7 + i] == DigitValue(state_.code, i);
    if (!match) {
        state_.loggedIn = false;
        return finish(Reply{kAgeLogin, 0x00, {{0x00, 0x00, state_.refuseResult}}}, requestSession);
    }
    state_.loggedIn = true;
    state_.currentSession = state_.session;
    if (state_.sessionStep) state_.session = static_cast<std::uint8_t>(state_.session % 255 + 1);
    return finish(Reply{kAgeLogin, state_.currentSession, {{0x00, 0x00, 0x00}}}, requestSession);
}

std::vector<Bytes> PanelX::logout(std::uint8_t requestSession) {
    state_.loggedIn = false;
    switch (state_.logoutMode) {
        case LogoutMode::Login1:
            return finish(Reply{kAgeLogin, state_.currentSession, {{0x00, 0x00, 0x01}}}, requestSession);
        case LogoutMode::Silent:
            return {};
        case LogoutMode::End:
        default:
            return endOnly(requestSession);
    }
}

std::vector<Bytes> PanelX::endSession() {
    state_.loggedIn = false;
    return finish(Reply{kAgeLogin, state_.currentSession, {{0x00, 0x00, 0x01}}}, state_.currentSession);
}

std::vector<Bytes> PanelX::bypass(const Bytes& request) {
    if (request.size() < 12) return endOnly(request[4]);
    const int zone = Number16(request, 7);
    if (faults_.take(FaultKind::RefuseNext, CommandKind::Bypass))
        return finish(Reply{kAgeErrBypass, state_.currentSession, {{request[7], request[8]}}}, request[4]);
    if (!faults_.take(FaultKind::IgnoreCommand, CommandKind::Bypass) && zone >= 1 && zone <= 700) {
        if (request[9] != 0)
            state_.zoneStatus[zone] |= 0x04;
        else
            state_.zoneStatus[zone] &= static_cast<std::uint8_t>(~0x04);
    }
    return endOnly(request[4]);
}

std::vector<Bytes> PanelX::output(const Bytes& request) {
    if (request.size() < 12) return endOnly(request[4]);
    const int number = Number16(request, 7);
    if (faults_.take(FaultKind::RefuseNext, CommandKind::Output))
        return finish(Reply{kAgeErrOutput, state_.currentSession, {{request[7], request[8]}}}, request[4]);
    if (!faults_.take(FaultKind::IgnoreCommand, CommandKind::Output) && number >= 1 && number <= 250)
        state_.outputs[number] = request[9];
    return endOnly(request[4]);
}

std::vector<Bytes> PanelX::arming(const Bytes& request) {
    if (request.size() < 12) return endOnly(request[4]);
    const int sector = request[8];
    const int mode = request[9];
    // The refusal carries 00 and the sector, so that the PC finds the sector in its ninth byte.
    if (faults_.take(FaultKind::RefuseNext, CommandKind::Arming))
        return finish(Reply{kAgeErrArming, state_.currentSession, {{0x00, request[8]}}}, request[4]);
    if (!faults_.take(FaultKind::IgnoreCommand, CommandKind::Arming) && sector >= 1 && sector <= 64 &&
        mode <= 4)
        state_.sectorMode[sector] = static_cast<std::uint8_t>(mode);
    return endOnly(request[4]);
}

std::vector<Bytes> PanelX::memory(const Bytes& request) {
    if (request.size() < 11) return endOnly(request[4]);
    const std::size_t first = static_cast<std::size_t>(std::max(Number16(request, 7), 1));
    std::vector<Bytes> recs;
    for (std::size_t i = first - 1;
         i < state_.memory.size() && static_cast<int>(recs.size()) < state_.memCount; ++i)
        recs.emplace_back(state_.memory[i].begin(), state_.memory[i].end());
    return finish(records(kMemory, recs, kMemoryRecordsPerFrame), request[4]);
}

bool PanelX::sessionMismatch(const Bytes& request) const {
    if (request.size() < 9) return false;
    const std::uint8_t code = request[3];
    const std::uint8_t s = request[4];
    if (code == kLogin) return s != 0;
    if (!state_.loggedIn) return s != 0 && s != 1;
    // After OFF LINE the PC has dropped its session number and sends its logout with 1.
    if (code == kLogout && s == 1) return false;
    return s != state_.currentSession;
}

}  // namespace panel_peer
