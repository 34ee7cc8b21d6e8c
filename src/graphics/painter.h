#pragma once

#include <algorithm>
#include <cstdint>

#include "graphics/blender.h"
#include "graphics/render_state.h"
#include "graphics/sdl_handles.h"

/// The columns or rows from `begin` up to, but without, `end`.
struct Interval {
  int begin = 0;
  int end = 0;

  int size() const { return end - begin; }
  bool empty() const { return end <= begin; }
  bool contains(int value) const { return value >= begin && value < end; }
  Interval within(Interval outer) const {
    return {std::max(begin, outer.begin), std::min(end, outer.end)};
  }
};

/// One drawing operation under the render state in force. It holds the surfaces locked and paints
/// runs of pixels, which its user has cut to `columns` and `rows` beforehand.
class Painter {
 public:
  enum class Bounds { ClipWindow, Target };

  /// `source` is null for an operation that shows no texels.
  Painter(SDL_Surface* source, Bounds bounds);

  /// What may be painted; nothing if a surface is missing or of the wrong depth.
  Interval columns() const { return columns_; }
  Interval rows() const { return rows_; }

  /// Texel coordinates clamped into the source.
  int64_t clampU(int64_t u) const { return std::clamp<int64_t>(u, 0, source_->w - 1); }
  int64_t clampV(int64_t v) const { return std::clamp<int64_t>(v, 0, source_->h - 1); }
  /// Row `v` of the source, which has that row.
  const uint8_t* texelRow(int64_t v) const { return texels_ + v * sourcePitch_; }
  /// How far apart the rows of the source lie, and its size.
  int64_t sourcePitch() const { return sourcePitch_; }
  int sourceWidth() const { return source_->w; }
  int sourceHeight() const { return source_->h; }

  /// Paints a run of row `y` with as many consecutive texels.
  void paint(Interval run, int y, const uint8_t* texels) const {
    blender_.blend(targetRow(y) + run.begin, texels, run.size());
  }

  /// Paints a run of row `y` with the texels that `walk` gives, from left to right.
  template <typename Walk>
  void paintWalk(Interval run, int y, const Walk& walk) const {
    blender_.blend(targetRow(y) + run.begin, walk, run.size());
  }

  /// Paints the same run of each of `rows`, with `walk` on the first and each next row of the
  /// source under the one before.
  template <typename Walk>
  void paintRows(Interval run, Interval rows, const Walk& walk) const {
    blender_.blendRows(targetRow(rows.begin) + run.begin, target_->pitch / int{sizeof(uint16_t)},
                       walk, sourcePitch_, run.size(), rows.size());
  }

  /// Paints a run of row `y` with the texels that `nextTexel` gives, from left to right.
  template <typename NextTexel>
  void paintEach(Interval run, int y, NextTexel nextTexel) const {
    uint8_t texels[kGatherSize];
    for (int x = run.begin; x < run.end; x += kGatherSize) {
      const int count = std::min(kGatherSize, run.end - x);
      for (int i = 0; i < count; ++i) texels[i] = nextTexel();
      paint({x, x + count}, y, texels);
    }
  }

 private:
  static constexpr int kGatherSize = 320;

  uint16_t* targetRow(int y) const {
    return reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch);
  }

  /// It outlives the operation so that the next can reuse its palette map.
  static inline Blender blender_;

  SDL_Surface* target_ = getRenderTarget();
  SDL_Surface* source_;
  SurfaceLock targetLock_{target_};
  SurfaceLock sourceLock_{source_};
  const uint8_t* texels_ = nullptr;
  int sourcePitch_ = 0;
  Interval columns_;
  Interval rows_;
};
