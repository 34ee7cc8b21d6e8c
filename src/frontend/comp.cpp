/*
 * Builds a tree of named nodes from "key = value" lines and answers lookups by dotted path.
 * Storing and searching both split keys with `takeName`, so they agree on where a name ends. A
 * node owns its children and points back to its parent, which `findInherited` climbs. The typed
 * getters all go through `findValue`.
 */
#include "frontend/comp.h"

#include <algorithm>
#include <utility>

#include "platform/ascii.h"
#include "platform/numbers.h"

namespace {

/// Takes one name off the front of a key, and with it the character that ends the name.
std::string_view takeName(std::string_view& key) {
  // "p1.cursor" yields "p1" and leaves "cursor". The last name has no character after it, hence
  // the limit on what is removed.
  key = skipBlanks(key);
  const std::string_view name = key.substr(0, key.find_first_of(".= \t"));
  key.remove_prefix(std::min(name.size() + 1, key.size()));
  return name;
}

/// Takes one field and its comma off the front of `text`. Blanks inside the field are dropped too.
std::string splitField(std::string_view& text) {
  std::string field(text.substr(0, text.find(',')));
  // Must come before the blanks are erased, as the field's length still has to match the text it
  // was cut from.
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  std::erase_if(field, [](char c) { return c == ' ' || c == '\t'; });
  return field;
}

}  // namespace

// A file decides how deep the tree is, so it is taken down without recursion.
gmComp::~gmComp() {
  std::vector<std::unique_ptr<gmComp>> orphans;
  const auto disown = [&](gmComp& node) {
    // Children move to the list before their parent dies, so each nested destructor finds none
    // left and the call depth stays constant.
    for (auto& entry : node.children_) orphans.push_back(std::move(entry.second));
    node.children_.clear();
  };
  disown(*this);
  while (!orphans.empty()) {
    const std::unique_ptr<gmComp> node = std::move(orphans.back());
    orphans.pop_back();
    disown(*node);
  }
}

// line: name { ("." | blank) name } "=" value
void gmComp::addLine(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view value = skipBlanks(line.substr(equals + 1));
  // Checked before the walk, so a line without a value creates no nodes.
  if (value.empty()) return;

  gmComp* node = this;
  for (std::string_view key = trimBlanks(line.substr(0, equals)); !key.empty();) {
    const std::string_view name = takeName(key);
    // An empty name, as in "a..b", ends the line without a value being stored; the node `a`
    // remains.
    if (name.empty()) return;
    node = &node->findOrAddChild(name);
  }
  if (node != this) node->assign(value);
}

gmComp& gmComp::findOrAddChild(std::string_view name) {
  auto& [key, child] = *children_.try_emplace(std::string(name)).first;
  if (!child) {
    child = std::make_unique<gmComp>();
    child->parent_ = this;
    // Map keys stay where they are when other entries are added, so this view remains valid as
    // long as the entry does.
    child->name_ = key;
  }
  return *child;
}

void gmComp::assign(std::string_view text) {
  // A later line replaces the values of an earlier one. A `text` node keeps its value whole,
  // commas included; elsewhere "5,,0" gives three values, the middle one empty.
  values_.clear();
  if (name_ == "text") {
    values_.emplace_back(text);
    return;
  }
  while (!skipBlanks(text).empty()) values_.push_back(splitField(text));
}

const gmComp* gmComp::findChild(std::string_view name) const {
  const auto found = children_.find(name);
  return found == children_.end() ? nullptr : found->second.get();
}

const gmComp* gmComp::findInherited(std::string_view name) const {
  for (const gmComp* node = this; node; node = node->parent_) {
    if (const gmComp* child = node->findChild(name)) return child;
  }
  return nullptr;
}

const gmComp* gmComp::findPath(std::string_view path) const {
  const gmComp* node = this;
  while (node) {
    const std::string_view name = takeName(path);
    if (name.empty()) break;
    node = node->findChild(name);
  }
  return node;
}

const std::string* gmComp::findValue(std::string_view path, int index) const {
  const gmComp* node = findPath(path);
  if (!node || !isIndexOf(index, std::ssize(node->values_))) return nullptr;
  return &node->values_[index];
}

int gmComp::getInt(std::string_view path, int index, int fallback) const {
  // The fallback covers a missing value, not an empty one, which is parsed like any other.
  const std::string* value = findValue(path, index);
  return value ? parseInt(*value) : fallback;
}

float gmComp::getFloat(std::string_view path, int index, float fallback) const {
  const std::string* value = findValue(path, index);
  return value ? parseFloat(*value) : fallback;
}

// The view points into the tree, so it must not outlive the node or a new assignment to it.
std::string_view gmComp::getString(std::string_view path, int index,
                                   std::string_view fallback) const {
  const std::string* value = findValue(path, index);
  return value ? *value : fallback;
}
