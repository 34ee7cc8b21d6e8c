#pragma once

#include <functional>
#include <optional>
#include <string>

/// Runs work that may crash, leak or never end in a child process, with its time and memory
/// bounded.
class Quarantine {
 public:
  /// The bytes that `work` returns; all its other effects are lost. Nothing if it broke down. Each
  /// breakdown can take a while, so after a few of them nothing is run any more.
  std::optional<std::string> run(const std::function<std::string()>& work);

 private:
  int breakdownsLeft_ = 4;
};
