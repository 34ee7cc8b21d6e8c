/*
 * Turns the tests' controller shorthand into state file text. The three public functions differ
 * only in the lines they put under the state's header; expand then splits the list at `|` and
 * controllerOf writes out each controller.
 */
#include "controllers/state_text.h"

#include <algorithm>
#include <sstream>

namespace {

// "Turn @0" gains the line "trigger1 = time = 0", and "Turn" alone gains "trigger1 = 1".
// Semicolons become line breaks last, because the inserted text contains one too; a quoted string
// therefore can't hold `;` or `|`.
std::string controllerOf(std::string lines) {
  if (const size_t at = lines.find('@'); at != std::string::npos) {
    lines.replace(at, 1, "; trigger1 = time = ");
  } else if (lines.find("trigger") == std::string::npos) {
    lines.insert(std::min(lines.find(';'), lines.size()), "; trigger1 = 1");
  }
  std::ranges::replace(lines, ';', '\n');
  return "[State case, 0]\ntype = " + lines + "\n";
}

std::string expand(int number, const char* entryLines, std::string_view controllers) {
  std::string text = "[Statedef " + std::to_string(number) + "]\n" + entryLines;
  std::istringstream list{std::string(controllers)};
  for (std::string lines; std::getline(list, lines, '|');) text += controllerOf(lines);
  return text;
}

}  // namespace

std::string stateOf(int number, std::string_view controllers) {
  return expand(number, "", controllers);
}

std::string hitStateOf(int number, std::string_view controllers) {
  return expand(number, "movetype = H\n", controllers);
}

std::string attackStateOf(int number, std::string_view controllers) {
  return expand(number, "movetype = A\nanim = 200\n", controllers);
}
