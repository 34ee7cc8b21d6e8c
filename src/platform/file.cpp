/*
 * Finds, reads and writes whole files. A search tries the exact name, then one that differs in
 * ASCII case, and then both again with the host text's backslashes as separators. `readFile` and
 * `fileExists` share `openAtEnd`, so they agree on what is found; `writeFile` does no search and
 * uses the native name as it stands.
 */
#include "platform/file.h"

#include <filesystem>
#include <fstream>

#include "platform/ascii.h"

namespace {

namespace fs = std::filesystem;

// A directory opens too, so without this test an empty name would count as found.
bool isRegularFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool isPresent(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

// Among several spellings the least wins, so that the order of a directory plays no role.
std::optional<fs::path> findEntry(const fs::path& directory, const fs::path& name) {
  // The exact name also covers "..", which a directory listing does not contain.
  if (isPresent(directory / name)) return directory / name;

  std::optional<fs::path> found;
  std::error_code error;
  // On an error the iterator becomes the end iterator, so an unreadable directory just ends the
  // loop.
  for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
    const fs::path& candidate = entry->path();
    if (!equalsIgnoringCase(candidate.filename().native(), name.native())) continue;
    if (!found || candidate < *found) found = candidate;
  }
  return found;
}

std::optional<fs::path> findIgnoringCase(const fs::path& wanted) {
  // "Data/A.def" may resolve to "./data" and then "./data/a.DEF". For an absolute path the root
  // replaces the ".", because joining with an absolute path drops the left side.
  std::optional<fs::path> found = ".";
  for (const fs::path& component : wanted) {
    found = findEntry(*found, component);
    if (!found) break;
  }
  return found;
}

std::optional<fs::path> findRegularFile(const fs::path& name) {
  if (isRegularFile(name)) return name;
  const auto found = findIgnoringCase(name);
  return found && isRegularFile(*found) ? found : std::nullopt;
}

std::optional<fs::path> locate(const Path& path) {
  const std::string name = path.native();
  if (auto found = findRegularFile(name)) return found;
  const std::string respelled = path.nativeWithHostBackslashes();
  // An unchanged spelling would only repeat the search that has just failed.
  return respelled != name ? findRegularFile(respelled) : std::nullopt;
}

std::ifstream openAtEnd(const Path& path) {
  const auto found = locate(path);
  return found ? std::ifstream(*found, std::ios::binary | std::ios::ate) : std::ifstream();
}

}  // namespace

std::optional<std::string> readFile(const Path& path) {
  std::ifstream file = openAtEnd(path);
  // The stream was opened at its end, so this is the size. It is -1 if nothing was found or
  // opened.
  const std::streamoff size = file.tellg();
  if (size < 0) return std::nullopt;

  std::string bytes(size, '\0');
  if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

bool fileExists(const Path& path) { return openAtEnd(path).is_open(); }

bool writeFile(const Path& path, std::string_view bytes) {
  std::ofstream file(path.native(), std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so an error that shows only then, such as a full disk, still
  // counts.
  file.close();
  return !file.fail();
}
