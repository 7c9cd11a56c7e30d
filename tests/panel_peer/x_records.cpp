#include "panel_peer/x_records.h"

#include <algorithm>

namespace panel_peer {

std::vector<Bytes> PackRecords(const std::vector<Bytes>& records, std::size_t perFrame) {
    std::vector<Bytes> chunks;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i % perFrame == 0) chunks.emplace_back();
        chunks.back().insert(chunks.back().end(), records[i].begin(), records[i].end());
    }
    return chunks;
}

std::vector<Bytes> PackRecordsBySize(const std::vector<Bytes>& records, std::size_t maxBytes) {
    std::vector<Bytes> chunks;
    for (const Bytes& r : records) {
        if (chunks.empty() || chunks.back().size() + r.size() > maxBytes) chunks.emplace_back();
        chunks.back().insert(chunks.back().end(), r.begin(), r.end());
    }
    return chunks;
}

namespace {
std::size_t SystemRecordLength(std::uint8_t head) {
    switch (head) {
        case 0xA0:
            return 12;
        case 0x11:
        case 0x15:
            return 3;
        case 0x52:
            return 7;
        case 0x22:
            return 4;
        default:
            return 1;
    }
}
}  // namespace

std::vector<Bytes> SplitSystemRecords(const Bytes& list) {
    std::vector<Bytes> records;
    std::size_t p = 0;
    while (p < list.size()) {
        const std::size_t n = std::min(SystemRecordLength(list[p]), list.size() - p);
        records.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(p),
                             list.begin() + static_cast<std::ptrdiff_t>(p + n));
        p += n;
    }
    return records;
}

std::vector<Bytes> RepeatPast(const std::vector<Bytes>& records, std::size_t minBytes) {
    std::vector<Bytes> out;
    if (records.empty()) return out;
    std::size_t total = 0;
    for (std::size_t i = 0; total <= minBytes; ++i) {
        out.push_back(records[i % records.size()]);
        total += out.back().size();
    }
    return out;
}

}  // namespace panel_peer
