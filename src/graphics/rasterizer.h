#pragma once

#include <array>
#include <climits>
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

    class Cursor;

   private:
    struct Edge {
      Vertex start;
      Vertex step;
      int endRow = 0;
    };

    std::array<Edge, 3> edges_;
  };

  /// How far the texture coordinates move from one pixel of a row to the next. Neighbouring rows
  /// often span the same distance over as many pixels, so the last steps are kept.
  class RowSteps {
   public:
    void update(int64_t uDistance, int64_t vDistance, int pixels);
    int64_t du() const { return du_; }
    int64_t dv() const { return dv_; }

   private:
    int64_t uDistance_ = 0;
    int64_t vDistance_ = 0;
    int pixels_ = 0;
    int64_t du_ = 0;
    int64_t dv_ = 0;
  };

  static bool isRightOf(const Vertex& from, const Vertex& to, const Vertex& point);
  static void drawRow(const Painter& painter, const Vertex& left, const Vertex& right,
                      RowSteps& steps);

  Interval rows_;
  Chain left_;
  Chain right_;
};

/// Goes down a chain row by row, never up.
class sRasterizer::Chain::Cursor {
 public:
  explicit Cursor(const Chain& chain) : edge_(chain.edges_.data()) {}

  /// The point on row `y`, which lies above the bottom vertex and not above the last row asked.
  /// The next row down of the same edge is one step on.
  const Vertex& at(int y) {
    const auto& [start, step, endRow] = *edge_;
    if (y == point_.y + 1 && y < endRow) {
      point_ = {point_.x + step.x, y, point_.u + step.u, point_.v + step.v};
      return point_;
    }
    while (y >= edge_->endRow) ++edge_;
    const int rows = y - edge_->start.y;
    point_ = {edge_->start.x + edge_->step.x * rows, y, edge_->start.u + edge_->step.u * rows,
              edge_->start.v + edge_->step.v * rows};
    return point_;
  }

 private:
  const Edge* edge_;
  Vertex point_{.y = INT_MIN};
};
