/*
 * Reads art files into a list of top-level statements, each holding the indented lines below it as
 * its body. Every line is parsed on its own; `read` then attaches it to the latest statement,
 * follows it as an include, or appends it and indexes its position by verb and first word. Option
 * values stay text until a caller asks for numbers, so a malformed number is reported only then,
 * with the origin of its line.
 */
#include "artist/source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace artist {
namespace {

/// Splits a line at blanks. Double quotes keep a text together and `;` starts a comment.
Statement parseLine(const std::string& line, std::string origin) {
  Statement statement;
  statement.origin = std::move(origin);
  std::istringstream in(line);
  std::string item;
  // A `;` starts a comment only where an item would begin, so `a;b` stays one item.
  while (in >> std::ws && in.peek() != ';') {
    const bool quoted = in.peek() == '"';
    if (!(in >> std::quoted(item))) break;
    // A quoted item is never an option. Others split at the first `=`, so `a=b=c` stores `b=c`
    // under `a`.
    const size_t equals = quoted ? std::string::npos : item.find('=');
    if (equals != std::string::npos) {
      statement.options[item.substr(0, equals)] = item.substr(equals + 1);
    } else if (statement.verb.empty()) {
      statement.verb = item;
    } else {
      statement.words.push_back(item);
    }
  }
  return statement;
}

}  // namespace

void Statement::fail(const std::string& problem) const {
  throw std::runtime_error(origin + ": " + problem);
}

const std::string& Statement::word(size_t index) const {
  if (index >= words.size()) fail(verb + " needs more arguments");
  return words[index];
}

std::vector<double> Statement::numbers(std::string_view text, size_t atLeast) const {
  std::vector<double> values;
  // `start` may equal the size, so an empty text and the empty end of `1,` are still parsed, and
  // fail.
  for (size_t start = 0; start <= text.size();) {
    const size_t stop = std::min(text.find(',', start), text.size());
    const auto parsed =
        std::from_chars(text.data() + start, text.data() + stop, values.emplace_back());
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + stop) {
      fail("not a list of numbers: " + std::string(text));
    }
    start = stop + 1;
  }
  if (values.size() < atLeast) fail("too few numbers: " + std::string(text));
  return values;
}

std::vector<double> Statement::option(std::string_view key, std::vector<double> defaults) const {
  const auto found = options.find(key);
  if (found == options.end()) return defaults;
  // Defaults fill in by position: `5` with defaults 1, 2, 3 gives 5, 2, 3. Surplus numbers are
  // kept.
  std::vector<double> values = numbers(found->second, 1);
  while (values.size() < defaults.size()) values.push_back(defaults[values.size()]);
  return values;
}

double Statement::option(std::string_view key, double fallback) const {
  return option(key, std::vector{fallback}).front();
}

Source::Source(const std::filesystem::path& file) { read(file, 0); }

void Source::read(const std::filesystem::path& file, int depth) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    Statement statement = parseLine(line, file.string() + ':' + std::to_string(lineNo));
    if (statement.verb.empty()) continue;
    if (line.front() == ' ') {
      if (statements_.empty()) statement.fail("an indented line needs a line above it");
      statements_.back().body.push_back(std::move(statement));
    } else if (statement.verb == "include") {
      if (depth > kDeepestNesting) statement.fail("the includes nest too deeply");
      // The path is relative to the including file, not to the working directory.
      read(file.parent_path() / statement.word(0), depth + 1);
    } else {
      // This has to precede the push: the size is still the new statement's position, and the move
      // empties the statement. A repeated name redirects the index, but both statements stay in
      // the list.
      indexByName_[{statement.verb, statement.word(0)}] = statements_.size();
      statements_.push_back(std::move(statement));
    }
  }
}

// The pointers lead into `statements_`, so they hold only as long as this source does.
std::vector<const Statement*> Source::all(std::string_view verb) const {
  std::vector<const Statement*> found;
  for (const Statement& statement : statements_) {
    if (statement.verb == verb) found.push_back(&statement);
  }
  return found;
}

const Statement& Source::get(const std::string& verb, const std::string& name,
                             const Statement& user) const {
  const auto found = indexByName_.find({verb, name});
  if (found == indexByName_.end()) user.fail("there is no " + verb + " called " + name);
  return statements_[found->second];
}

}  // namespace artist
