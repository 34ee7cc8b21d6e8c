#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace drunvik {

/// The output file. Its header is written first and its size field last, so a file whose size still
/// reads "----" is known to be unfinished. Each step says so and is false if it cannot write.
class ImageFile {
 public:
  /// Creates or empties the file and writes its header.
  [[nodiscard]] bool create(const std::string& hostPath);
  /// Writes all that follows the header, fills in the size and closes the file.
  [[nodiscard]] bool finish(std::string_view body);

 private:
  bool check() const;

  std::string path_;
  std::ofstream file_;
};

}  // namespace drunvik
