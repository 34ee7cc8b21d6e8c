#pragma once

#include <filesystem>
#include <string_view>

#include "platform/path.h"

/// A new folder that is removed again with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& root() const { return root_; }

  /// Where `name` lies in this folder.
  Path path(std::string_view name = "") const;

  /// Writes the file `name`, and makes the folders on the way to it.
  Path write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path root_;
};

/// Makes a folder the working directory for as long as it exists.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& folder) {
    std::filesystem::current_path(folder);
  }
  ~WorkingDirectory() { std::filesystem::current_path(before_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path before_ = std::filesystem::current_path();
};
