/*
 * Makes, fills and removes a uniquely named folder under the system's temporary directory.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/file.h"

TempDir::TempDir() {
  std::string name = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
  // mkdtemp replaces the six X's in place, so `name` holds the real path afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  root_ = name;
}

TempDir::~TempDir() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

Path TempDir::path(std::string_view name) const { return Path::fromHost((root_ / name).native()); }

Path TempDir::write(std::string_view name, std::string_view bytes) const {
  std::filesystem::create_directories((root_ / name).parent_path());
  if (!writeFile(path(name), bytes)) throw std::runtime_error("cannot write " + path(name).text());
  return path(name);
}
