#include "panel_peer/frame_description.h"

#include "panel_peer/classic_messages.h"
#include "panel_peer/frame_builder.h"
#include "panel_peer/x_codes.h"

namespace panel_peer {

namespace {

std::string XRequestName(std::uint8_t code) {
    using namespace xcode;
    switch (code) {
        case kLogin:
            return "TP_CMD_LOGIN";
        case kLogout:
            return "TP_CMD_LOGOUT";
        case kInfo:
            return "TP_CMD_INFO";
        case kBypass:
            return "TP_CMD_ESCLS";
        case kArming:
            return "TP_CMD_ACCEN";
        case kOutput:
            return "TP_CMD_USCOC";
        case kMemory:
            return "TP_CMD_MEM";
        case kSysVersion:
            return "TP_ASK_SYSVERSION";
        case kZones:
            return "TP_ASK_STATO_ZONE";
        case kZonesAdd:
            return "TP_ASK_STATO_ZONE_ADD";
        case kSectors:
            return "TP_ASK_STATO_SETT";
        case kOutputs:
            return "TP_ASK_USCITA_OC";
        case kSystem:
            return "TP_ASK_SYSTEM";
        default:
            return "UNKNOWN:" + ToHex({code});
    }
}

std::string XReplyName(std::uint8_t code) {
    using namespace xcode;
    switch (code) {
        case kEndCode:
            return "AGE_FINE_PACCHETTO";
        case kAgeLogin:
            return "AGE_LOGIN";
        case kSysVersion:
            return "AGE_SYSVERSION";
        case kZones:
            return "AGE_ZONE";
        case kZonesAdd:
            return "AGE_ZONE_ADD";
        case kSectors:
            return "AGE_SETT";
        case kOutputs:
            return "AGE_OC";
        case kSystem:
            return "AGE_SYSTEM";
        case kMemory:
            return "AGE_MEM";
        case kAgeErrBypass:
            return "AGE_ERR_ESCLS";
        case kAgeErrArming:
            return "AGE_ERR_ACCEN";
        case kAgeErrOutput:
            return "AGE_ERR_USCOC";
        default:
            return "UNKNOWN:" + ToHex({code});
    }
}

std::string ClassicName(Direction direction, const Bytes& f) {
    using namespace classic;
    const std::uint8_t cls = f[3];
    const std::string sel = std::to_string(f[5]);
    if (direction == Direction::FromPc) {
        switch (cls) {
            case kGetInfo:
                return f[5] == kSelProtVers ? "PROT_VERS" : "IDLE";
            case kAskStato:
                return "ASK_STATO:" + sel;
            case kSetComando:
                if (f[5] == kSelLogin) {
                    bool zero = true;
                    for (std::size_t i = 7; i + 2 < f.size(); ++i) zero = zero && f[i] == 0;
                    return zero ? "LOGIN_OR_LOGOUT" : "LOGIN";
                }
                return "SET_COMANDO:" + sel;
            default:
                return "UNKNOWN:" + ToHex({cls});
        }
    }
    switch (cls) {
        case kGetInfo:
            return f[5] == kSelProtVers ? "GET_INFO:SEL_PROT_VERS" : "GET_INFO:SEL_IDLE";
        case kGetStato:
            return "GET_STATO:" + sel;
        case kGetError:
            return "GET_ERROR:" + sel;
        default:
            return "UNKNOWN:" + ToHex({cls});
    }
}

}  // namespace

std::string DescribeFrame(Family family, Direction direction, const Bytes& frame) {
    if (frame.size() < 9) return "SHORT";
    if (family == Family::Classic) return ClassicName(direction, frame);
    return direction == Direction::FromPc ? XRequestName(frame[3]) : XReplyName(frame[3]);
}

int ExpectedRequestLength(Family family, const Bytes& frame) {
    if (frame.size() < 9) return 0;
    int payload = 0;
    if (family == Family::X) {
        using namespace xcode;
        switch (frame[3]) {
            case kLogin:
                payload = 11;
                break;
            case kBypass:
            case kArming:
            case kOutput:
                payload = 7;
                break;
            case kMemory:
                payload = 6;
                break;
            case kLogout:
            case kInfo:
            case kSysVersion:
            case kZones:
            case kZonesAdd:
            case kSectors:
            case kOutputs:
            case kSystem:
                payload = 4;
                break;
            default:
                return 0;
        }
    } else {
        using namespace classic;
        switch (frame[3]) {
            case kGetInfo:
                payload = frame[5] == kSelProtVers ? 6 : 4;
                break;
            case kAskStato:
                payload = 4;
                break;
            case kSetComando:
                if (frame[5] == kSelLogin)
                    payload = 11;
                else if (frame[5] == kSelBypass || frame[5] == kSelOutputs)
                    payload = 5;
                else if (frame[5] == kSelSectors)
                    payload = 6;
                else
                    return 0;
                break;
            default:
                return 0;
        }
    }
    return payload + 4;
}

}  // namespace panel_peer
