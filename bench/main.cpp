#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "ratio.h"
#include "support/headless.h"

Ratio::Ratio(std::string title, std::string measured, std::string baseline, double limit)
    : title(std::move(title)),
      measured(std::move(measured)),
      baseline(std::move(baseline)),
      limit(limit) {
  all().push_back(*this);
}

std::vector<Ratio>& Ratio::all() {
  static std::vector<Ratio> ratios;
  return ratios;
}

MemoryLimit::MemoryLimit(std::string title, std::string measured, double limit)
    : title(std::move(title)), measured(std::move(measured)), limit(limit) {
  all().push_back(*this);
}

std::vector<MemoryLimit>& MemoryLimit::all() {
  static std::vector<MemoryLimit> limits;
  return limits;
}

namespace {

constexpr const char* kResidentPeak = "residentMB";

}  // namespace

// Freed memory stays with the allocator, which would count every earlier benchmark's peak as this
// one's. Where the peak cannot be reset, the figure is the whole run's, which errs on the high
// side.
ResidentPeak::ResidentPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double ResidentPeak::megabytes() const {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024;
    }
  }
  return 0;
}

void setResidentPeak(benchmark::State& state, const ResidentPeak& peak) {
  state.counters[kResidentPeak] = peak.megabytes();
}

namespace {

/// Prints the usual table, and after it every ratio and every memory figure beside its limit.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    if (runs.front().run_type != Run::RT_Iteration) return;
    // Of several repetitions the median counts, which one slow or lucky run cannot move.
    std::vector<Run> sorted = runs;
    std::ranges::sort(sorted, {}, costOf);
    const Run& median = sorted[(sorted.size() - 1) / 2];
    costs_[median.benchmark_name()] = costOf(median);
    // Of memory the most that any repetition held counts.
    for (const Run& run : runs) {
      const auto peak = run.counters.find(kResidentPeak);
      if (peak == run.counters.end()) continue;
      double& most = peaks_[run.benchmark_name()];
      most = std::max(most, peak->second.value);
    }
    ConsoleReporter::ReportRuns({median});
  }

  void Finalize() override {
    std::printf("\n%-60s %8s %8s\n", "Ratio", "measured", "limit");
    for (const Ratio& ratio : Ratio::all()) {
      if (!costs_.contains(ratio.measured) || !costs_.contains(ratio.baseline)) continue;
      const double value = costs_[ratio.measured] / costs_[ratio.baseline];
      printLine(ratio.title, value, ratio.limit);
    }
    if (peaks_.empty()) return;
    std::printf("\n%-60s %8s %8s\n", "Resident megabytes at most", "measured", "limit");
    for (const MemoryLimit& limit : MemoryLimit::all()) {
      if (peaks_.contains(limit.measured)) {
        printLine(limit.title, peaks_[limit.measured], limit.limit);
      }
    }
  }

 private:
  static double costOf(const Run& run) {
    const auto work = run.counters.find("work");
    const double units = work == run.counters.end() ? 1 : work->second.value;
    return run.cpu_accumulated_time / (static_cast<double>(run.iterations) * units);
  }

  static void printLine(const std::string& title, double value, double limit) {
    std::printf("%-60s %8.2f %8.2f%s\n", title.c_str(), value, limit,
                value > limit ? "  MISSED" : "");
  }

  std::map<std::string, double> costs_;
  std::map<std::string, double> peaks_;
};

}  // namespace

int main(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  const HeadlessSdl sdl;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
