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

/// The baseline of all drawing: one full-screen SDL_BlitSurface from 8 bits. Its unit is a pixel.
constexpr const char* kSdlBlit = "sdlBlit";

/// Says how many units of work one iteration does, if not one.
inline void setWork(benchmark::State& state, double units) { state.counters["work"] = units; }
