#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// A line of a statedef or controller, or a constant record. It points into its script's words.
struct vxCodeLine {
  /// Which trigger group, parameter or constant key the line is.
  uint16_t kind = 0;
  std::span<const uint16_t> code;
  /// The length word was 0, so the line has not even a kind. Running it aborts.
  bool damaged = false;
};

/// Reads an image's code stream without ever leaving it. Past the end it yields `vxEND`, which
/// closes every open list, and reports that it is no longer `ok`.
class vxWordReader {
 public:
  explicit vxWordReader(std::span<const uint16_t> words) : rest_(words) {}

  bool ok() const { return ok_; }

  uint16_t word();
  int stateNumber();
  /// Code lines up to and including their `vxEND`.
  std::vector<vxCodeLine> lines();

 private:
  std::span<const uint16_t> take(size_t count);

  std::span<const uint16_t> rest_;
  bool ok_ = true;
};
