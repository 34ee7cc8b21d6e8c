#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "chara/chara.h"
#include "frontend/motif.h"
#include "input/key_bits.h"

enum CellKind { CELL_EMPTY, CELL_RANDOM, CELL_CHARA };

/// One box of the select grid.
struct gmCell {
  static constexpr int kNoEntry = -1;

  bool isEmpty() const { return kind == CELL_EMPTY; }
  bool isRandom() const { return kind == CELL_RANDOM; }
  bool isChara() const { return kind == CELL_CHARA; }
  const gmChara* getChara() const { return chara.get(); }

  /// Draws the box, and in a character cell the small portrait. `x` counts from the centre.
  void draw(const gmMotif& pack, float x, float y) const;

  CellKind kind = CELL_EMPTY;
  /// A random cell shares the character that was last drawn for it.
  std::shared_ptr<const gmChara> chara;
  /// The entry that the cell stands for. Entries that take no cell make this differ from the cell's
  /// own number.
  int rosterIndex = kNoEntry;
  /// The box sprite.
  int group = 0;
  int image = 0;
};

/// The roster laid out in rows and columns. Cells are numbered row by row from the top left.
class SelectGrid {
 public:
  static constexpr int kMaxRowsOrColumns = 256;

  /// Reads the grid's keys of [Select Info] and loads the roster's characters, as many as fit. The
  /// pack must outlive the grid.
  void load(const gmMotif& pack);

  const gmCell& operator[](int cell) const { return cells_[cell]; }

  /// The cell nearest to a row and column.
  int cellAt(int row, int column) const;
  std::optional<int> firstCharaCell() const;
  /// Whether the roster entry was loaded into a cell.
  bool offers(int rosterIndex) const;

  /// Where the arrows among `keys` take a cursor from `cell`.
  int cellAfterMove(int cell, KeyBits keys) const;

  /// Draws another character for a random cell and returns that character's cell; nothing if a
  /// limited number of tries finds none.
  std::optional<int> shuffle(int randomCell);

  void draw() const;
  /// Draws a sprite of the pack where a cell lies.
  void drawOnCell(int cell, int group, int image) const;

 private:
  void readGeometry();
  void fillCells();
  int cellCount() const { return rows_ * columns_; }
  sVECTOR cellPosition(int cell) const;

  const gmMotif* pack_ = nullptr;
  int rows_ = 1;
  int columns_ = 1;
  bool wrapping_ = false;
  bool moveOverEmptyBoxes_ = false;
  /// Of the first cell; x counts from the screen's centre.
  sVECTOR gridPos_;
  /// A cell's size with the gap that follows it.
  sVECTOR cellPitch_;
  std::vector<gmCell> cells_;
};
