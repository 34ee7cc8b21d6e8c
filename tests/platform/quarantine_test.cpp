#include "platform/quarantine.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace {

std::string megabyte() { return std::string(1 << 20, 'x'); }

TEST(Quarantine, SurvivesEveryKindOfBreakdownButNotWithoutEnd) {
  const std::function<std::string()> breakdowns[] = {
      [] { return std::to_string(std::raise(SIGSEGV)); },
      [] { return std::string(1 << 30, 'x'); },
      []() -> std::string { throw std::runtime_error("lost"); },
      [] {
        for (volatile bool spinning = true; spinning;) continue;
        return std::string();
      },
  };
  Quarantine quarantine;
  for (const auto& breakdown : breakdowns) {
    EXPECT_TRUE(quarantine.run(megabyte) == megabyte());
    EXPECT_FALSE(quarantine.run(breakdown));
  }
  EXPECT_FALSE(quarantine.run(megabyte));
}

}  // namespace
