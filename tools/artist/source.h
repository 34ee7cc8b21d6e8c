#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace artist {

/// The `key=value` items of a statement. A key given twice keeps its last value.
using Options = std::map<std::string, std::string, std::less<>>;

/// One line of an art file, `verb word... key=value...`, with the indented lines below it.
struct Statement {
  std::string verb;
  std::vector<std::string> words;
  Options options;
  std::vector<Statement> body;
  /// The file and line, for messages.
  std::string origin;

  /// Throws a `std::runtime_error` that points at this statement.
  [[noreturn]] void fail(const std::string& problem) const;

  /// The word at `index`, which must be there.
  const std::string& word(size_t index) const;

  /// The comma-separated numbers of `text`, of which there must be `atLeast`.
  std::vector<double> numbers(std::string_view text, size_t atLeast) const;

  /// The numbers of an option. Those that it leaves out come from `defaults`.
  std::vector<double> option(std::string_view key, std::vector<double> defaults) const;
  double option(std::string_view key, double fallback) const;

  bool has(std::string_view key) const { return options.contains(key); }
};

/// Includes, groups and poses that nest deeper than this are taken to go round in a circle.
constexpr int kDeepestNesting = 32;

/// An art file with everything that it includes.
class Source {
 public:
  explicit Source(const std::filesystem::path& file);

  /// Every statement with this verb, in file order.
  std::vector<const Statement*> all(std::string_view verb) const;

  /// The last statement that begins `verb name`. If there is none, `user` fails.
  const Statement& get(const std::string& verb, const std::string& name,
                       const Statement& user) const;

 private:
  void read(const std::filesystem::path& file, int depth);

  std::vector<Statement> statements_;
  std::map<std::pair<std::string, std::string>, size_t> indexByName_;
};

}  // namespace artist
