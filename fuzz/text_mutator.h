#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

/// Changes text in ways that keep it well formed, and so get past the parsers far more often than
/// changes to its bytes do.
class TextMutator {
 public:
  /// The vocabulary is every quoted word in the files under src/ whose paths begin with one of
  /// `sources`, which are separated by "|".
  explicit TextMutator(std::string_view sources);

  /// `text` with one number or value replaced, or with one more line or controller.
  std::string mutate(std::string_view text);

  /// A [State] section of a random type with some of the parameters that it takes.
  std::string controller();

 private:
  size_t below(size_t limit) { return random_() % limit; }
  auto pick(const auto& choices) { return choices[below(std::size(choices))]; }

  std::string number();
  std::string expression();
  std::string values();

  std::vector<std::string> words_;
  std::mt19937 random_{std::random_device()()};
};
