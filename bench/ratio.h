#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

/// A promise about speed: per unit of work, the benchmark `measured` costs at most `limit` times
/// what the benchmark `baseline` costs in the same run. Define it beside the two benchmarks.
struct Ratio {
  Ratio(std::string title, std::string measured, std::string baseline, double limit);

  static std::vector<Ratio>& all();

  std::string title;
  std::string measured;
  std::string baseline;
  double limit;
};

/// A promise about memory: while the benchmark `measured` runs, the process holds at most `limit`
/// megabytes. Define it beside the benchmark, which reports its figure with `setResidentPeak`.
struct MemoryLimit {
  MemoryLimit(std::string title, std::string measured, double limit);

  static std::vector<MemoryLimit>& all();

  std::string title;
  std::string measured;
  double limit;
};

/// Watches what the process holds from now on. It first gives back to the system what earlier
/// benchmarks freed, so that the figure is what the benchmark itself needs beside the program.
class ResidentPeak {
 public:
  ResidentPeak();

  /// The most that the process has held since, in megabytes.
  double megabytes() const;
};

/// Reports the figure that a `MemoryLimit` is held to.
void setResidentPeak(benchmark::State& state, const ResidentPeak& peak);

/// The baseline of all drawing: one full-screen SDL_BlitSurface from 8 bits. Its unit is a pixel.
constexpr const char* kSdlBlit = "sdlBlit";

/// Says how many units of work one iteration does, if not one.
inline void setWork(benchmark::State& state, double units) { state.counters["work"] = units; }
