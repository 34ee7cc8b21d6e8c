#include "platform/quarantine.h"

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>

namespace {

// The limit is on processor time, so that a busy machine does not change the outcome. The one on
// the clock only ends a child that waits for a lock which another thread held at the fork.
constexpr timeval kProcessorTime{.tv_sec = 1};
constexpr unsigned kClockSeconds = 30;
constexpr rlim_t kMemoryBytes = 192 << 20;

void limit(int resource, rlim_t value) {
  const rlimit both{value, value};
  setrlimit(resource, &both);
}

rlim_t addressSpaceInUse() {
  rlim_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

void confineThisProcess() {
  // SDL's handlers would close the window, which is the parent's too.
  for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGALRM}) std::signal(fault, SIG_DFL);
  close(STDERR_FILENO);
  limit(RLIMIT_CORE, 0);
  limit(RLIMIT_AS, addressSpaceInUse() + kMemoryBytes);
  const itimerval once{.it_value = kProcessorTime};
  setitimer(ITIMER_PROF, &once, nullptr);
  alarm(kClockSeconds);
}

// An exception must not carry the child out into its copy of the program.
// NOLINTNEXTLINE(bugprone-exception-escape)
[[noreturn]] void runAsChild(const std::function<std::string()>& work, int output) noexcept {
  confineThisProcess();
  const std::string bytes = work();
  FILE* stream = fdopen(output, "wb");
  const bool sent = stream && std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
                    std::fclose(stream) == 0;
  _exit(sent ? 0 : 1);
}

std::string readToEnd(int input) {
  std::string bytes;
  std::array<char, 1 << 14> buffer;
  while (true) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(input, buffer.data(), buffer.size()));
    if (count <= 0) return bytes;
    bytes.append(buffer.data(), count);
  }
}

bool endsWell(pid_t child) {
  int status = 0;
  return TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

}  // namespace

std::optional<std::string> Quarantine::run(const std::function<std::string()>& work) {
  std::array<int, 2> ends;
  if (breakdownsLeft_ == 0 || pipe(ends.data()) != 0) return std::nullopt;
  const auto [input, output] = ends;

  const pid_t child = fork();
  if (child == 0) runAsChild(work, output);
  close(output);
  std::string bytes = readToEnd(input);
  close(input);

  if (child > 0 && endsWell(child)) return bytes;
  --breakdownsLeft_;
  return std::nullopt;
}
