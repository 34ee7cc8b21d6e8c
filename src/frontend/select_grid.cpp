/*
 * Lays the roster out in a grid of boxes that cursors walk over. load reads the size first,
 * because fillCells needs the cell count; after it, cells_ holds exactly rows times columns
 * entries, which the other methods rely on when they index it. Moves, shuffles and drawing then
 * work on cell numbers, turned into a row and a column by division with columns_.
 */
#include "frontend/select_grid.h"

#include <algorithm>
#include <utility>

#include "frontend/list_step.h"
#include "frontend/portrait.h"
#include "graphics/screen.h"
#include "platform/random.h"
#include "selection/roster.h"

namespace {

constexpr float kDefaultCellSize = 27;
constexpr int kRandomTries = 64;

gmCell cellWithBox(CellKind kind, const PackSection& info, std::string_view spriteKey) {
  gmCell cell;
  cell.kind = kind;
  cell.group = info.getInt(spriteKey, 0, 0);
  cell.image = info.getInt(spriteKey, 1, 0);
  return cell;
}

}  // namespace

void gmCell::draw(const gmMotif& pack, float x, float y) const {
  pack.drawSprite(group, image, x, y);
  // A random cell shows only its box here, even while it holds a drawn character.
  if (isChara()) drawSmallPortrait(*chara, x, y);
}

void SelectGrid::load(const gmMotif& pack) {
  pack_ = &pack;
  const gmComp& tree = pack.selectTree;
  // There is at least one row and one column, so the divisions by columns_ and the remainder by
  // the cell count never meet zero.
  rows_ = std::clamp(tree.getInt("rows", 0, 2), 1, kMaxRowsOrColumns);
  columns_ = std::clamp(tree.getInt("columns", 0, 5), 1, kMaxRowsOrColumns);
  wrapping_ = tree.getInt("wrapping", 0, 0) != 0;
  moveOverEmptyBoxes_ = tree.getInt("moveoveremptyboxes", 0, 0) != 0;
  readGeometry();
  fillCells();
}

void SelectGrid::readGeometry() {
  const PackSection info(*pack_, kSelectSection);
  gridPos_ = {info.getFloat("pos", 0, kScreenCentreX) - kScreenCentreX,
              info.getFloat("pos", 1, kScreenHeight / 2.0f)};
  // One gap serves both directions.
  const float spacing = info.getFloat("cell.spacing", 0, 0);
  cellPitch_ = {info.getFloat("cell.size", 0, kDefaultCellSize) + spacing,
                info.getFloat("cell.size", 1, kDefaultCellSize) + spacing};
}

void SelectGrid::fillCells() {
  const PackSection info(*pack_, kSelectSection);
  const gmCell emptyCell = cellWithBox(CELL_EMPTY, info, "cell.bg.spr");
  const gmCell randomCell = cellWithBox(CELL_RANDOM, info, "cell.random.spr");
  const bool showEmptyBoxes = pack_->selectTree.getInt("showemptyboxes", 0, 0) != 0;
  const std::vector<gmSelCharaData>& roster = getSelectDef().characters;

  for (int index = 0; index < std::ssize(roster) && std::ssize(cells_) < cellCount(); ++index) {
    gmCell cell = roster[index].isRandom() ? randomCell : emptyCell;
    cell.rosterIndex = index;
    // A character's name is in its script.
    if (!cell.isRandom()) cell.chara = loadPortraitChara(index, LOAD_SCRIPT);
    if (cell.chara) cell.kind = CELL_CHARA;
    // A character that failed to load has left its cell empty, so it shows as an empty box or is
    // dropped. If entry 0 loads, entry 1 fails and empty boxes are hidden, entry 2 lands in cell
    // 1.
    if (!cell.isEmpty() || showEmptyBoxes) cells_.push_back(std::move(cell));
  }
  cells_.resize(cellCount(), emptyCell);
}

int SelectGrid::cellAt(int row, int column) const {
  return std::clamp(row, 0, rows_ - 1) * columns_ + std::clamp(column, 0, columns_ - 1);
}

std::optional<int> SelectGrid::firstCharaCell() const {
  const auto first = std::ranges::find_if(cells_, &gmCell::isChara);
  if (first == cells_.end()) return std::nullopt;
  return static_cast<int>(first - cells_.begin());
}

// Random cells and entries that failed to load do not count, although they carry a roster index
// too.
bool SelectGrid::offers(int rosterIndex) const {
  return std::ranges::any_of(cells_, [&](const gmCell& cell) {
    return cell.isChara() && cell.rosterIndex == rosterIndex;
  });
}

int SelectGrid::cellAfterMove(int cell, KeyBits keys) const {
  // With 5 columns, cell 7 is row 1, column 2. Moved to row 0, it becomes 0 * 5 + 2 = 2.
  int row = cell / columns_;
  int column = cell % columns_;
  if (keys & kKeyDown) row = stepWithin(row, 1, rows_, wrapping_);
  if (keys & kKeyUp) row = stepWithin(row, -1, rows_, wrapping_);
  if (keys & kKeyLeft) column = stepWithin(column, -1, columns_, wrapping_);
  if (keys & kKeyRight) column = stepWithin(column, 1, columns_, wrapping_);
  const int goal = cellAt(row, column);
  return cells_[goal].isEmpty() && !moveOverEmptyBoxes_ ? cell : goal;
}

std::optional<int> SelectGrid::shuffle(int randomCell) {
  auto& shown = cells_[randomCell].chara;
  for (int tries = 0; tries < kRandomTries; ++tries) {
    const int drawn = nextRandom() % cellCount();
    // The character already shown is passed over by its pointer. With a single character in the
    // grid, a random cell can draw it once; later shuffles run out of tries and leave the cell as
    // it is.
    if (!cells_[drawn].isChara() || cells_[drawn].chara == shown) continue;
    shown = cells_[drawn].chara;
    return drawn;
  }
  return std::nullopt;
}

sVECTOR SelectGrid::cellPosition(int cell) const {
  const int row = cell / columns_;
  const int column = cell % columns_;
  return vecAdd(gridPos_,
                vecMul(cellPitch_, {static_cast<float>(column), static_cast<float>(row)}));
}

void SelectGrid::draw() const {
  for (int cell = 0; cell < cellCount(); ++cell) {
    const sVECTOR at = cellPosition(cell);
    cells_[cell].draw(*pack_, at.x, at.y);
  }
}

void SelectGrid::drawOnCell(int cell, int group, int image) const {
  const sVECTOR at = cellPosition(cell);
  pack_->drawSprite(group, image, at.x, at.y);
}
