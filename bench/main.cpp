#include <algorithm>
#include <cstdio>
#include <map>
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

namespace {

/// Prints the usual table, and after it every ratio beside its limit.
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
    ConsoleReporter::ReportRuns({median});
  }

  void Finalize() override {
    std::printf("\n%-60s %8s %8s\n", "Ratio", "measured", "limit");
    for (const Ratio& ratio : Ratio::all()) {
      if (!costs_.contains(ratio.measured) || !costs_.contains(ratio.baseline)) continue;
      const double value = costs_[ratio.measured] / costs_[ratio.baseline];
      std::printf("%-60s %8.2f %8.2f%s\n", ratio.title.c_str(), value, ratio.limit,
                  value > ratio.limit ? "  MISSED" : "");
    }
  }

 private:
  static double costOf(const Run& run) {
    const auto work = run.counters.find("work");
    const double units = work == run.counters.end() ? 1 : work->second.value;
    return run.cpu_accumulated_time / (static_cast<double>(run.iterations) * units);
  }

  std::map<std::string, double> costs_;
};

}  // namespace

int main(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  const HeadlessSdl sdl;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
