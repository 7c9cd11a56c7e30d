#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "panel_peer/bytes.h"

namespace panel_peer {

struct RxFrame {
    Bytes bytes;  // the whole frame, L to CRC low
    bool crcGood = false;
};

// Cuts the PC's byte stream into frames: a length of 8 or more followed by 0x36 opens a frame of
// L + 1 bytes. Frames may arrive split over reads or several in one read.
class FrameHunter {
public:
    std::vector<RxFrame> feed(const std::uint8_t* data, std::size_t size);

    // Bytes of an unfinished frame (or of a candidate head) are waiting.
    bool hasPartial() const { return !buffer_.empty(); }

    // Gives up on a head that was never completed: its first byte is skipped and the rest hunted again.
    std::vector<RxFrame> dropStaleHead();

    void reset();

    // Runs of bytes skipped while hunting: garbage, a length below 8, a length not followed by 0x36.
    int syncErrors() const { return syncErrors_; }

private:
    std::vector<RxFrame> scan();
    void skipOne();

    Bytes buffer_;
    bool skipping_ = false;  // inside a run of skipped bytes, or in the rest of a frame with a bad CRC
    int syncErrors_ = 0;
};

}  // namespace panel_peer
