#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A node in a tree of dotted keys: "p1.cursor.spr = 5, 0" hangs two values on the node `spr` under
/// `cursor` under `p1`. Names and values keep their letter case.
class gmComp {
 public:
  gmComp() = default;
  ~gmComp();
  gmComp(const gmComp&) = delete;
  gmComp& operator=(const gmComp&) = delete;

  /// Files one "key = value" line below this node. A line without a value is ignored.
  void addLine(std::string_view line);

  const gmComp* findChild(std::string_view name) const;
  /// The child of this node, or else that of its nearest ancestor that has one.
  const gmComp* findInherited(std::string_view name) const;
  /// The empty path leads to this node itself.
  const gmComp* findPath(std::string_view path) const;

  // Value number `index`, from 0, of the node at `path`; the fallback if either is missing.
  int getInt(std::string_view path, int index, int fallback) const;
  float getFloat(std::string_view path, int index, float fallback) const;
  std::string_view getString(std::string_view path, int index, std::string_view fallback) const;

 private:
  gmComp& findOrAddChild(std::string_view name);
  void assign(std::string_view text);
  const std::string* findValue(std::string_view path, int index) const;

  const gmComp* parent_ = nullptr;
  std::map<std::string, std::unique_ptr<gmComp>, std::less<>> children_;
  /// Points into the parent's key for this node.
  std::string_view name_;
  std::vector<std::string> values_;
};
