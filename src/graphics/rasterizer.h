#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "graphics/painter.h"
#include "graphics/raster.h"

/// The scan converter for any quad. Corners snap to whole pixels, and texture coordinates run
/// linearly down the left and right outline and then across each row.
class sRasterizer {
 public:
  explicit sRasterizer(const Quad& quad);

  void draw(const Painter& painter) const;

 private:
  /// A point of the outline. All but the row have 16 fraction bits.
  struct Vertex {
    int64_t x = 0;
    int y = 0;
    int64_t u = 0;
    int64_t v = 0;
  };

  /// One side of the outline, from the top vertex to the bottom one.
  class Chain {
   public:
    Chain() = default;
    Chain(std::initializer_list<Vertex> vertices);

    /// The point on row `y`, which lies above the bottom vertex.
    Vertex at(int y) const;

   private:
    struct Edge {
      Vertex start;
      Vertex step;
      int endRow = 0;
    };

    std::array<Edge, 3> edges_;
  };

  static bool isRightOf(const Vertex& from, const Vertex& to, const Vertex& point);
  static void drawRow(const Painter& painter, const Vertex& left, const Vertex& right);

  Interval rows_;
  Chain left_;
  Chain right_;
};
