#pragma once

#include <cstddef>
#include <vector>

#include "panel_peer/bytes.h"

namespace panel_peer {

// Packs whole records into the data of consecutive frames, at most `perFrame` records each.
std::vector<Bytes> PackRecords(const std::vector<Bytes>& records, std::size_t perFrame);

// Packs whole records into frames of at most `maxBytes` data bytes each.
std::vector<Bytes> PackRecordsBySize(const std::vector<Bytes>& records, std::size_t maxBytes);

// Cuts the system record list at its heads: 0xA0 12 bytes, 0x11 and 0x15 3, 0x52 7, 0x22 4;
// any other byte stands alone. A record that the list's end cuts short keeps what is there.
std::vector<Bytes> SplitSystemRecords(const Bytes& list);

// Repeats the records in turn until their bytes pass `minBytes`.
std::vector<Bytes> RepeatPast(const std::vector<Bytes>& records, std::size_t minBytes);

}  // namespace panel_peer
