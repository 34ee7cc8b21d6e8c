#pragma once

#include <string>
#include <string_view>

/// The name of a file. It starts with text from the host (a command-line argument: UTF-8) and goes
/// on with text from data files (Shift-JIS); either may be empty, and both take either separator.
/// They are kept apart because only in the second can a backslash be half of a character.
class Path {
 public:
  Path() = default;
  static Path fromHost(std::string_view text) { return {text, ""}; }
  static Path fromData(std::string_view text) { return {"", text}; }

  /// This path with `name`, text from a data file, appended as it stands.
  Path operator+(std::string_view name) const { return {host_, data_ + std::string(name)}; }

  /// Everything up to and including the last separator; empty without one.
  Path directory() const;

  /// The path as it was spelled, for messages.
  std::string text() const { return host_ + data_; }
  /// The path for the operating system: the separators in the data text are slashes.
  std::string native() const;
  /// `native` with the backslashes of the host text taken as separators too.
  std::string nativeWithHostBackslashes() const;

  bool empty() const { return host_.empty() && data_.empty(); }
  bool operator==(const Path&) const = default;

 private:
  Path(std::string_view host, std::string_view data) : host_(host), data_(data) {}

  std::string host_;
  std::string data_;
};

/// `name`, text from a data file, with each slash turned into a backslash.
std::string withBackslashes(std::string_view name);
