#include "platform/quarantine.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <stdexcept>

namespace {

std::string megabyte() { return std::string(1 << 20, 'x'); }

/// Whether a process here is held to its address-space limit. qemu-user accepts the limit and then
/// ignores it.
bool limitsAddressSpace() {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_AS, &none);
    const void* page = mmap(nullptr, 1, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    _exit(page == MAP_FAILED ? 0 : 1);
  }
  int status = 1;
  return child > 0 && TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

TEST(Quarantine, SurvivesEveryKindOfBreakdownButNotWithoutEnd) {
  std::function<std::string()> breakdowns[] = {
      [] { return std::to_string(std::raise(SIGSEGV)); },
      [] { return std::string(1 << 30, 'x'); },
      []() -> std::string { throw std::runtime_error("lost"); },
      [] {
        for (volatile bool spinning = true; spinning;) continue;
        return std::string();
      },
  };
  // Without the limit only the processor time stops the gigabyte, and a fast machine fills it
  // first. A second crash takes its place, so that the breakdowns still run out.
  if (!limitsAddressSpace()) {
    std::cout << "This system does not limit the address space, so the gigabyte is left out.\n";
    breakdowns[1] = breakdowns[0];
  }
  Quarantine quarantine;
  for (const auto& breakdown : breakdowns) {
    EXPECT_TRUE(quarantine.run(megabyte) == megabyte());
    EXPECT_FALSE(quarantine.run(breakdown));
  }
  EXPECT_FALSE(quarantine.run(megabyte));
}

}  // namespace
