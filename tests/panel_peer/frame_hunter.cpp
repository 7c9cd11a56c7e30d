#include "panel_peer/frame_hunter.h"

#include "panel_peer/crc16.h"
#include "panel_peer/frame_builder.h"

namespace panel_peer {

std::vector<RxFrame> FrameHunter::feed(const std::uint8_t* data, std::size_t size) {
    buffer_.insert(buffer_.end(), data, data + size);
    return scan();
}

std::vector<RxFrame> FrameHunter::dropStaleHead() {
    if (buffer_.empty()) return {};
    skipOne();
    return scan();
}

void FrameHunter::reset() {
    buffer_.clear();
    skipping_ = false;
}

void FrameHunter::skipOne() {
    if (!skipping_) ++syncErrors_;
    skipping_ = true;
    buffer_.erase(buffer_.begin());
}

std::vector<RxFrame> FrameHunter::scan() {
    std::vector<RxFrame> frames;
    while (!buffer_.empty()) {
        const std::size_t length = buffer_[0];
        if (length < 8) {
            skipOne();
            continue;
        }
        if (buffer_.size() < 2) break;
        if (buffer_[1] != kSync) {
            skipOne();
            continue;
        }
        if (buffer_.size() < length + 1) break;
        RxFrame frame;
        frame.bytes.assign(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(length + 1));
        const std::uint16_t crc = Crc16(frame.bytes.data(), length - 1);
        frame.crcGood = frame.bytes[length - 1] == (crc >> 8) && frame.bytes[length] == (crc & 0xFF);
        if (frame.crcGood) {
            buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(length + 1));
            skipping_ = false;
        } else {
            // Hunt again from the next byte: the length may have been a stray byte before a sound frame.
            // The bytes skipped on the way belong to this error and are not counted again.
            buffer_.erase(buffer_.begin());
            skipping_ = true;
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

}  // namespace panel_peer
