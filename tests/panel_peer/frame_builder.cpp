#include "panel_peer/frame_builder.h"

#include "panel_peer/crc16.h"

namespace panel_peer {

Bytes BuildFrame(const Bytes& payload) {
    Bytes frame;
    frame.reserve(payload.size() + 5);
    frame.push_back(static_cast<std::uint8_t>(payload.size() + 4));
    frame.push_back(kSync);
    frame.push_back(0x00);
    frame.insert(frame.end(), payload.begin(), payload.end());
    const std::uint16_t crc = Crc16(frame.data(), frame.size());
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    return frame;
}

Bytes XFrame(std::uint8_t code, std::uint8_t session, const Bytes& data, std::uint8_t byte5,
             std::uint8_t byte6) {
    Bytes payload{code, session, byte5, byte6};
    payload.insert(payload.end(), data.begin(), data.end());
    return BuildFrame(payload);
}

Bytes XEndFrame(std::uint8_t session) { return XFrame(kEndCode, session); }

bool FrameIsSound(const Bytes& frame) {
    if (frame.size() < 9 || frame[0] + 1u != frame.size() || frame[1] != kSync) return false;
    const std::uint16_t crc = Crc16(frame.data(), frame.size() - 2);
    return frame[frame.size() - 2] == (crc >> 8) && frame[frame.size() - 1] == (crc & 0xFF);
}

}  // namespace panel_peer
