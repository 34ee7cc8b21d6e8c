/*
 * Splits and respells paths. Data text is changed by characters, so a backslash byte inside a
 * two-byte character survives.
 */
#include "platform/path.h"

#include <algorithm>

#include "platform/shift_jis.h"

namespace {

std::string replaceSeparator(std::string_view name, char from, char to) {
  return mapCharacters(name, [=](char c) { return c == from ? to : c; });
}

std::string withSlashes(std::string_view name) { return replaceSeparator(name, '\\', '/'); }

}  // namespace

Path Path::directory() const {
  // Replacing separators keeps the length, so the position also fits `data_`.
  const size_t last = withSlashes(data_).rfind('/');
  if (last != std::string::npos) return {host_, data_.substr(0, last + 1)};
  // Without a separator, npos + 1 is 0 and the result is empty.
  return fromHost(host_.substr(0, host_.find_last_of("/\\") + 1));
}

std::string Path::native() const { return host_ + withSlashes(data_); }

std::string Path::nativeWithHostBackslashes() const {
  std::string name = native();
  // `native` starts with `host_`, so only that part is touched.
  std::replace(name.begin(), name.begin() + std::ssize(host_), '\\', '/');
  return name;
}

std::string withBackslashes(std::string_view name) { return replaceSeparator(name, '/', '\\'); }
