#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace drunvik {

/// The texts that compiled code refers to by index, each once, in the order of first use.
class StringTable {
 public:
  StringTable() = default;
  StringTable(const StringTable&) = delete;
  StringTable& operator=(const StringTable&) = delete;

  int internString(std::string_view text);

  /// False, with a message, once there are more strings than an image can hold.
  [[nodiscard]] bool checkCount() const;

  /// Appends the table to `image` and lists it in the log.
  void writeStringTable(std::string& image) const;

 private:
  /// A deque, because the keys of the index point into it.
  std::deque<std::string> stringList_;
  std::unordered_map<std::string_view, int> stringIndex_;
};

}  // namespace drunvik
