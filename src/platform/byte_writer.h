/*
 * Appends integers low byte first by splitting them into halves: 0x1234 through `appendU16` adds
 * 0x34, then 0x12. Higher bits are dropped.
 */
#pragma once

#include <cstdint>
#include <string>

// Little-endian values appended to a file's bytes.

inline void appendU8(std::string& bytes, uint32_t value) { bytes += static_cast<char>(value); }

inline void appendU16(std::string& bytes, uint32_t value) {
  appendU8(bytes, value);
  appendU8(bytes, value >> 8);
}

inline void appendU32(std::string& bytes, uint32_t value) {
  appendU16(bytes, value);
  appendU16(bytes, value >> 16);
}
