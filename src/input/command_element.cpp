/*
 * Parses one element of a command by looking for each mark and letter anywhere in the text, so
 * order and repeats do not matter. The keys found are split into arrows and buttons, the digits
 * give the time, and conflicting demands yield no element.
 */
#include "input/command_element.h"

#include <bit>

#include "platform/ascii.h"
#include "platform/numbers.h"

namespace {

struct KeyLetter {
  char letter;
  KeyBits key;
};

// Case tells directions from buttons: "B" is the left arrow, "b" a button.
constexpr KeyLetter kKeyLetters[] = {
    {'U', kKeyUp}, {'D', kKeyDown}, {'F', kKeyRight}, {'B', kKeyLeft},
    {'a', kKeyA},  {'b', kKeyB},    {'c', kKeyC},     {'x', kKeyX},
    {'y', kKeyY},  {'z', kKeyZ},    {'s', kKeyStart},
};

bool contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

KeyBits keysIn(std::string_view text) {
  KeyBits keys = 0;
  for (const auto& [letter, key] : kKeyLetters) {
    if (contains(text, letter)) keys |= key;
  }
  return keys;
}

/// All the digits make one number, wherever they stand.
int timeIn(std::string_view text) {
  // "~3B0" gives 30. No digits and a plain 0 both end as `kNoTime`.
  int time = 0;
  for (const char c : text) {
    if (isAsciiDigit(c)) time = wrapAdd(wrapMul(time, 10), c - '0');
  }
  return time != 0 ? time : CommandElement::kNoTime;
}

// "$UF" is refused for its two directions, while "UF" without the mark passes.
bool contradictsItself(const CommandElement& element) {
  const auto hasBoth = [&](KeyBits pair) { return (element.direction & pair) == pair; };
  return hasBoth(kKeyUp | kKeyDown) || hasBoth(kKeyLeft | kKeyRight) ||
         (element.hold && element.release) ||
         (element.fourWay && std::popcount(element.direction) > 1);
}

}  // namespace

std::optional<CommandElement> readCommandElement(std::string_view text) {
  const KeyBits keys = keysIn(text);
  const CommandElement element{
      .hold = contains(text, '/'),
      .release = contains(text, '~'),
      .fourWay = contains(text, '$'),
      .strict = contains(text, '>'),
      .direction = keys & kKeyArrows,
      .buttons = keys & ~kKeyArrows,
      .time = timeIn(text),
  };
  if (contradictsItself(element)) return std::nullopt;
  return element;
}
