/*
 * Finds a character's files by trying a fixed series of places, and reads sources with a note in
 * the log.
 */
#include "converter/source_files.h"

#include <algorithm>
#include <initializer_list>

#include "platform/console.h"
#include "platform/file.h"

namespace drunvik {
namespace {

Path firstThatOpens(std::initializer_list<Path> candidates) {
  const auto found = std::ranges::find_if(candidates, fileExists);
  // If none exists, the first candidate is returned, so the list must not be empty.
  return found == candidates.end() ? *candidates.begin() : *found;
}

std::string folderOf(const std::string& character) { return "chars\\" + character + "\\"; }

}  // namespace

Path findDefinition(const std::string& character) {
  // For `abc` this tries abc, then chars\abc, then chars\abc\abc.def.
  return firstThatOpens({Path::fromHost(character), Path::fromHost("chars\\" + character),
                         Path::fromHost(folderOf(character) + character + ".def")});
}

Path findNamedFile(const std::string& character, std::string_view name) {
  // The bare name comes first, so it wins over a file of that name in the character's folder or in
  // data.
  return firstThatOpens({Path::fromData(name), Path::fromData("chars\\") + name,
                         Path::fromHost(folderOf(character)) + name,
                         Path::fromData("data\\") + name});
}

std::optional<std::string> readSource(const Path& path) {
  console::print("%sをコンバートしています\n", path.text());
  auto text = readFile(path);
  if (!text) {
    console::print("ファイルが開けませんでした。\nファイルが存在するか確認してください。\n");
  }
  return text;
}

}  // namespace drunvik
