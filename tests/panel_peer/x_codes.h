#pragma once

#include <cstdint>

namespace panel_peer::xcode {

// Requests from the PC (frame byte 3).
constexpr std::uint8_t kLogin = 0x51;
constexpr std::uint8_t kLogout = 0x52;
constexpr std::uint8_t kInfo = 0x61;
constexpr std::uint8_t kBypass = 0x44;
constexpr std::uint8_t kArming = 0x45;
constexpr std::uint8_t kOutput = 0x46;
constexpr std::uint8_t kMemory = 0x89;
constexpr std::uint8_t kSysVersion = 0x8B;
constexpr std::uint8_t kZones = 0x2E;
constexpr std::uint8_t kZonesAdd = 0x2F;
constexpr std::uint8_t kSectors = 0x2D;
constexpr std::uint8_t kOutputs = 0x29;
constexpr std::uint8_t kSystem = 0x80;

// Replies that differ from their request's code.
constexpr std::uint8_t kAgeLogin = 0x67;
constexpr std::uint8_t kAgeErrBypass = 0x64;
constexpr std::uint8_t kAgeErrArming = 0x65;
constexpr std::uint8_t kAgeErrOutput = 0x66;
constexpr std::uint8_t kUnknownReply = 0x70;  // a code the PC does not accept

constexpr std::size_t kRecordsPerFrame = 82;        // 3-byte records, 246 data bytes
constexpr std::size_t kMemoryRecordsPerFrame = 13;  // 18-byte records, 234 data bytes
constexpr std::size_t kBurstDataLimit = 19993;      // the PC's 20000-byte buffer less 7 head bytes

}  // namespace panel_peer::xcode
