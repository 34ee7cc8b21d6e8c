#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Reads little-endian values out of a file's bytes. Nothing is read beyond their end: missing
/// bytes count as zero and turn `ok` false for good, so a whole record needs only one test.
class ByteReader {
 public:
  constexpr explicit ByteReader(std::string_view data, size_t position = 0) : data_(data) {
    seek(position);
  }

  constexpr bool ok() const { return ok_; }
  constexpr size_t position() const { return position_; }
  constexpr size_t remaining() const { return data_.size() - position_; }

  constexpr void seek(size_t position) {
    position_ = 0;
    skip(position);
  }
  constexpr void skip(size_t count) { bytes(count); }

  /// The next `count` bytes, or as many as there are.
  constexpr std::string_view bytes(size_t count) {
    const std::string_view taken = data_.substr(position_, count);
    position_ += taken.size();
    if (taken.size() < count) ok_ = false;
    return taken;
  }

  constexpr uint8_t u8() { return static_cast<uint8_t>(number(1)); }
  constexpr uint16_t u16() { return static_cast<uint16_t>(number(2)); }
  constexpr uint32_t u32() { return number(4); }
  constexpr int16_t i16() { return static_cast<int16_t>(u16()); }
  constexpr int32_t i32() { return static_cast<int32_t>(u32()); }

 private:
  constexpr uint32_t number(size_t size) {
    uint32_t value = 0;
    int shift = 0;
    for (const char byte : bytes(size)) {
      value |= uint32_t{static_cast<uint8_t>(byte)} << shift;
      shift += 8;
    }
    return value;
  }

  std::string_view data_;
  size_t position_ = 0;
  bool ok_ = true;
};
