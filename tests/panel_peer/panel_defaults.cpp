#include "panel_peer/peer_types.h"

namespace panel_peer {

std::vector<MemoryRecord> DefaultMemory(int count) {
    std::vector<MemoryRecord> records;
    for (int k = 0; k < count; ++k) {
        MemoryRecord r{};
        const int minutes = 10 * 60 + 30 + k;
        r[0] = static_cast<std::uint8_t>(minutes / 60 % 24);  // hour
        r[1] = static_cast<std::uint8_t>(minutes % 60);       // minute
        r[2] = 26;                                            // day
        r[3] = 12;                                            // month
        r[4] = 26;                                            // year
        r[5] = 1;                                             // event code
        r[8] = static_cast<std::uint8_t>(4 + k);              // element, low byte
        records.push_back(r);
    }
    return records;
}

Bytes QuietSystemRecords() {
    return {0xA0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00};
}

}  // namespace panel_peer
