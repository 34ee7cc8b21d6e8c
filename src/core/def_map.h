#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The values of a definition file by section and key, both spelled exactly as they were filed.
///
/// `index` counts the comma-separated components of a value from 0. A missing key or component
/// gives the fallback; a component that is there but is no number gives 0.
class sDefMap {
 public:
  using Values = std::vector<std::string>;

  /// Files `values`, in place of any that the key had.
  void set(std::string_view section, std::string_view key, Values values);
  void clear() { entries_.clear(); }

  int getDefInt(std::string_view section, std::string_view key, int index, int fallback) const;
  float getDefFloat(std::string_view section, std::string_view key, int index,
                    float fallback) const;
  /// The text is valid while the store is unchanged.
  std::string_view getDefString(std::string_view section, std::string_view key, int index,
                                std::string_view fallback) const;
  bool hasDefValue(std::string_view section, std::string_view key, int index) const;

  /// The component, or null.
  const std::string* find(std::string_view section, std::string_view key, int index) const;

  /// Prints every component, in the order of the keys.
  void dumpDefs() const;

 private:
  std::map<std::string, Values> entries_;
};
