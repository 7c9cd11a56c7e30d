#include "panel_peer/peer_settings.h"

#include <charconv>
#include <sstream>

#include "panel_peer/bytes.h"

namespace panel_peer {

namespace {

bool ToInt(const std::string& text, int low, int high, int& out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
    out = v;
    return true;
}

bool Fail(std::string& error, const std::string& name, const std::string& value) {
    error = "bad value for " + name + ": " + value;
    return false;
}

}  // namespace

bool ApplyPanelSetting(PanelState& s, const std::string& name, const std::string& value, std::string& error) {
    int v = 0;
    if (name == "code") {
        s.code = value;
    } else if (name == "session") {
        if (!ToInt(value, 1, 255, v)) return Fail(error, name, value);
        s.session = static_cast<std::uint8_t>(v);
    } else if (name == "session-step") {
        if (!ToInt(value, 0, 1, v)) return Fail(error, name, value);
        s.sessionStep = v == 1;
    } else if (name == "version") {
        const auto dot = value.find('.');
        int hi = 0, lo = 0;
        if (dot == std::string::npos || !ToInt(value.substr(0, dot), 0, 255, hi) ||
            !ToInt(value.substr(dot + 1), 0, 255, lo))
            return Fail(error, name, value);
        s.versionHi = static_cast<std::uint8_t>(hi);
        s.versionLo = static_cast<std::uint8_t>(lo);
    } else if (name == "zones") {
        if (!ToInt(value, 0, 700, s.nZones)) return Fail(error, name, value);
    } else if (name == "outputs") {
        if (!ToInt(value, 0, 250, s.nOutputs)) return Fail(error, name, value);
    } else if (name == "sectors") {
        std::vector<int> list;
        std::stringstream in(value);
        std::string item;
        while (std::getline(in, item, ',')) {
            if (item.empty()) continue;
            if (!ToInt(item, 1, 64, v)) return Fail(error, name, value);
            list.push_back(v);
        }
        s.sectors = list;
    } else if (name == "mem-count") {
        if (!ToInt(value, 0, 65535, s.memCount)) return Fail(error, name, value);
    } else if (name == "refuse-result") {
        if (!ToInt(value, 0, 255, v)) return Fail(error, name, value);
        s.refuseResult = static_cast<std::uint8_t>(v);
    } else if (name == "byte5" || name == "byte6") {
        if (!ToInt(value, 0, 255, v)) return Fail(error, name, value);
        (name == "byte5" ? s.replyByte5 : s.replyByte6) = static_cast<std::uint8_t>(v);
    } else if (name == "logout-mode") {
        if (value == "end")
            s.logoutMode = LogoutMode::End;
        else if (value == "login1")
            s.logoutMode = LogoutMode::Login1;
        else if (value == "silent")
            s.logoutMode = LogoutMode::Silent;
        else
            return Fail(error, name, value);
    } else if (name == "unknown-silent") {
        if (!ToInt(value, 0, 1, v)) return Fail(error, name, value);
        s.unknownCodeSilent = v == 1;
    } else if (name == "user") {
        if (!ToInt(value, 0, 255, v)) return Fail(error, name, value);
        s.userNumber = static_cast<std::uint8_t>(v);
    } else if (name == "assoc-sectors") {
        Bytes b;
        if (value == "none")
            s.assocSectors.reset();
        else if (ParseHex(value, b) && b.size() == 1)
            s.assocSectors = b[0];
        else
            return Fail(error, name, value);
    } else if (name == "offer-mode") {
        if (value == "single11")
            s.offerMode = OfferMode::Single11;
        else if (value == "multi")
            s.offerMode = OfferMode::Multi;
        else if (value == "no11")
            s.offerMode = OfferMode::No11;
        else
            return Fail(error, name, value);
    } else if (name == "offer-every") {
        if (!ToInt(value, 1, 1000, s.offerEvery)) return Fail(error, name, value);
    } else {
        error = "unknown setting " + name;
        return false;
    }
    return true;
}

bool ApplyStartSetting(Options& o, const std::string& name, const std::string& value, std::string& error) {
    int v = 0;
    auto ms = [&](int& field) {
        if (!ToInt(value, 0, 600000, field)) return Fail(error, name, value);
        return true;
    };
    if (name == "family") {
        if (value == "x")
            o.family = Family::X;
        else if (value == "classic")
            o.family = Family::Classic;
        else
            return Fail(error, name, value);
    } else if (name == "transport") {
        if (value == "tcp")
            o.transport = TransportKind::Tcp;
        else if (value == "pty")
            o.transport = TransportKind::Pty;
        else
            return Fail(error, name, value);
    } else if (name == "pty-link") {
        o.ptyLink = value;
    } else if (name == "response-delay") {
        return ms(o.timing.responseDelayMs);
    } else if (name == "start-delay") {
        return ms(o.timing.startDelayMs);
    } else if (name == "answer-timeout") {
        return ms(o.timing.answerTimeoutMs);
    } else if (name == "gap") {
        return ms(o.timing.gapMs);
    } else if (name == "hangup-check") {
        return ms(o.timing.hangupCheckMs);
    } else if (name == "stale-frame") {
        return ms(o.timing.staleFrameMs);
    } else if (name == "second-client") {
        if (value == "close")
            o.secondClient = SecondClient::Close;
        else if (value == "refuse")
            o.secondClient = SecondClient::Refuse;
        else
            return Fail(error, name, value);
    } else if (name == "reset-on-hangup") {
        if (!ToInt(value, 0, 1, v)) return Fail(error, name, value);
        o.resetOnHangup = v == 1;
    } else {
        return ApplyPanelSetting(o.panel, name, value, error);
    }
    return true;
}

}  // namespace panel_peer
