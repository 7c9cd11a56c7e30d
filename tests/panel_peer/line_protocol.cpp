#include "panel_peer/line_protocol.h"

#include <charconv>
#include <sstream>

#include "panel_peer/peer_settings.h"

namespace panel_peer {

namespace {

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool Int(const std::string& text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool HexByte(const std::string& text, std::uint8_t& out) {
    Bytes b;
    if (!ParseHex(text, b) || b.size() != 1) return false;
    out = b[0];
    return true;
}

bool HexRest(const std::vector<std::string>& words, std::size_t from, Bytes& out) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) text += words[i] + " ";
    return ParseHex(text, out);
}

bool Command(const std::string& word, CommandKind& kind) {
    if (word == "bypass")
        kind = CommandKind::Bypass;
    else if (word == "output")
        kind = CommandKind::Output;
    else if (word == "arming")
        kind = CommandKind::Arming;
    else
        return false;
    return true;
}

const std::string kOk = "ok";
const std::string kBadArguments = "error bad arguments";

}  // namespace

std::string LineProtocol::execute(const std::string& line) {
    const std::vector<std::string> w = Split(line);
    if (w.empty()) return "error empty line";
    const std::string& cmd = w[0];
    int n = 0, v = 0;
    std::uint8_t b1 = 0, b2 = 0;
    Bytes bytes;

    if (cmd == "quit") {
        quit_ = true;
        return kOk;
    }
    if (cmd == "endpoint") return "ok " + peer_.endpoint();
    if (cmd == "zone") {
        if (w.size() < 3 || !Int(w[1], n) || !HexByte(w[2], b1) || (w.size() > 3 && !HexByte(w[3], b2)))
            return kBadArguments;
        if (w.size() == 3) b2 = peer_.state().zoneAdd[n >= 1 && n <= 700 ? n : 0];
        peer_.setZone(n, b1, b2);
        return kOk;
    }
    if (cmd == "output") {
        if (w.size() != 3 || !Int(w[1], n) || !HexByte(w[2], b1)) return kBadArguments;
        peer_.setOutput(n, b1);
        return kOk;
    }
    if (cmd == "sector") {
        if (w.size() != 3 || !Int(w[1], n) || !Int(w[2], v) || v < 0 || v > 255) return kBadArguments;
        peer_.setSector(n, static_cast<std::uint8_t>(v));
        return kOk;
    }
    if (cmd == "system") {
        if (!HexRest(w, 1, bytes)) return kBadArguments;
        peer_.setSystemRecords(bytes);
        return kOk;
    }
    if (cmd == "memory") {
        if (w.size() != 2 || !Int(w[1], n) || n < 0 || n > 100000) return kBadArguments;
        peer_.setMemory(DefaultMemory(n));
        return kOk;
    }
    if (cmd == "memory-records") {
        if (!HexRest(w, 1, bytes) || bytes.size() % 18 != 0) return kBadArguments;
        std::vector<MemoryRecord> records(bytes.size() / 18);
        for (std::size_t i = 0; i < bytes.size(); ++i) records[i / 18][i % 18] = bytes[i];
        peer_.setMemory(records);
        return kOk;
    }
    if (cmd == "relay" || cmd == "siren") {
        if (w.size() != 3 || !Int(w[1], n) || !Int(w[2], v)) return kBadArguments;
        if (cmd == "relay")
            peer_.classicSetRelay(n, v != 0);
        else
            peer_.classicSetSiren(n, v != 0);
        return kOk;
    }
    if (cmd == "tamper-output") {
        if (w.size() != 2 || !Int(w[1], v)) return kBadArguments;
        peer_.classicSetTamperOutput(v != 0);
        return kOk;
    }
    if (cmd == "set") {
        if (w.size() != 3) return kBadArguments;
        std::string error;
        bool ok = false;
        peer_.update([&](PanelState& s) { ok = ApplyPanelSetting(s, w[1], w[2], error); });
        return ok ? kOk : "error " + error;
    }
    if (cmd == "fault") return fault(w);
    if (cmd == "queue") {
        if (!HexRest(w, 1, bytes) || bytes.size() < 4) return kBadArguments;
        peer_.queueClassic(bytes);
        return kOk;
    }
    if (cmd == "queue-state") {
        if (w.size() != 2 || !Int(w[1], n)) return kBadArguments;
        peer_.queueClassicState(n);
        return kOk;
    }
    if (cmd == "log") {
        if (w.size() > 2 || (w.size() == 2 && (!Int(w[1], n) || n < 0))) return kBadArguments;
        return logLine(static_cast<std::size_t>(n));
    }
    if (cmd == "wait") {
        int from = 0;
        if (w.size() < 3 || !HexByte(w[1], b1) || !Int(w[2], v) || (w.size() > 3 && !Int(w[3], from)))
            return kBadArguments;
        std::size_t index = 0;
        if (!peer_.waitForRequest(b1, std::chrono::milliseconds(v), static_cast<std::size_t>(from), &index))
            return "timeout";
        return "ok " + std::to_string(index);
    }
    if (cmd == "violations") {
        const Violations x = peer_.violations();
        return "ok crc=" + std::to_string(x.badCrc) + " sync=" + std::to_string(x.badSync) +
               " byte2=" + std::to_string(x.badByte2) + " length=" + std::to_string(x.badLength);
    }
    if (cmd == "state") {
        const PanelState s = peer_.state();
        return "ok link=" + std::to_string(s.linkUp) + " connections=" + std::to_string(s.connections) +
               " loggedIn=" + std::to_string(s.loggedIn) + " session=" + std::to_string(s.currentSession) +
               " classicLoggedIn=" + std::to_string(s.classicLoggedIn) +
               " misses=" + std::to_string(s.classicMisses);
    }
    return "error unknown command " + cmd;
}

std::string LineProtocol::fault(const std::vector<std::string>& w) {
    if (w.size() < 2) return kBadArguments;
    const std::string& name = w[1];
    std::optional<FaultMode> mode;
    std::vector<std::string> args;
    for (std::size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "once")
            mode = FaultMode::Once;
        else if (w[i] == "on")
            mode = FaultMode::On;
        else if (w[i] == "off")
            mode = FaultMode::Off;
        else
            args.push_back(w[i]);
    }
    Fault f;
    int a = 0, b = 0;
    CommandKind kind{};
    if (name == "silent") {
        f = Fault::silent(mode.value_or(FaultMode::On));
    } else if (name == "ignoreCommand") {
        if (args.size() != 1 || !Command(args[0], kind)) return kBadArguments;
        f = Fault::ignoreCommand(kind, mode.value_or(FaultMode::On));
    } else if (name == "refuseNext") {
        if (args.empty() || !Command(args[0], kind) || (args.size() > 1 && !Int(args[1], a)))
            return kBadArguments;
        f = Fault::refuseNext(kind, args.size() > 1 ? a : 128);
    } else if (name == "loginResult") {
        if (args.size() != 2 || !Int(args[0], a) || !Int(args[1], b) || b < 0 || b > 255)
            return kBadArguments;
        f = Fault::loginResult(a, static_cast<std::uint8_t>(b));
    } else if (name == "panelEndsSession") {
        f = Fault::panelEndsSession();
    } else if (name == "wrongSession") {
        f = Fault::wrongSession();
    } else if (name == "badCrc") {
        if (args.size() != 1 || (args[0] != "high" && args[0] != "low")) return kBadArguments;
        f = Fault::badCrc(args[0] == "low");
    } else if (name == "splitBurst") {
        if (args.size() != 1 || !Int(args[0], a)) return kBadArguments;
        f = Fault::splitBurst(a);
    } else if (name == "unknownCodeFrame") {
        f = Fault::unknownCodeFrame();
    } else if (name == "noise") {
        Bytes bytes;
        if (!HexRest(args, 0, bytes) || bytes.empty()) return kBadArguments;
        f = Fault::noise(bytes);
    } else if (name == "endOnlyBurst") {
        f = Fault::endOnlyBurst();
    } else if (name == "oversize") {
        f = Fault::oversize();
    } else if (name == "twoMessagesOneRead") {
        f = Fault::twoMessagesOneRead();
    } else if (name == "dropConnection") {
        f = Fault::dropConnection();
    } else if (name == "blackhole") {
        f = Fault::blackhole(mode.value_or(FaultMode::On) != FaultMode::Off);
    } else if (name == "noiseStream" || name == "flood") {
        if (mode == FaultMode::Off) {
            f = Fault::make(name == "flood" ? FaultKind::Flood : FaultKind::NoiseStream, FaultMode::Off);
        } else {
            if (args.size() != 2 || !Int(args[0], a) || !Int(args[1], b)) return kBadArguments;
            f = name == "flood" ? Fault::flood(a, b) : Fault::noiseStream(a, b);
        }
    } else if (name == "lateReply") {
        Bytes code;
        if (args.size() != 2 || !HexRest({args[0]}, 0, code) || code.size() != 1 || !Int(args[1], a))
            return kBadArguments;
        f = Fault::lateReply(code[0], a);
    } else {
        return "error unknown fault " + name;
    }
    if (mode && name != "silent" && name != "ignoreCommand" && name != "blackhole" && name != "noiseStream" &&
        name != "flood")
        f.mode = *mode;
    if (!peer_.inject(f)) return "error fault not applied";
    return kOk;
}

std::string LineProtocol::logLine(std::size_t from) const {
    const std::vector<LogEntry> entries = peer_.log(from);
    std::string line = "ok " + std::to_string(entries.size());
    for (const LogEntry& e : entries) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(e.time - peer_.startTime()).count();
        std::string flags;
        auto flag = [&](const std::string& f) { flags += (flags.empty() ? "" : "+") + f; };
        if (!e.crcGood && e.code >= 0) flag("bad-crc");
        if (e.sessionMismatch) flag("session-mismatch");
        if (!e.note.empty() && e.note != "bad-crc") flag(e.note);
        line += " " + std::to_string(ms) + "," + (e.direction == Direction::FromPc ? "pc" : "panel") + "," +
                ToHex(e.bytes, false) + "," + e.decoded + "," + (flags.empty() ? "-" : flags);
    }
    return line;
}

}  // namespace panel_peer
