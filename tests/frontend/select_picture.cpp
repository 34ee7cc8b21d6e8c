/*
 * Reads the drawn screen back at fixed spots and puts what it finds into one line of text, so that
 * a test can compare strings instead of pixels. Blank finds drop out, and the rest are joined by
 * commas in a fixed order: faces, cursors, menu titles, caption.
 */
#include "frontend/select_picture.h"

#include "frontend/front_end_rig.h"

namespace {

constexpr int kColumns = 5;
constexpr int kCellCount = 10;
constexpr int kMenuX[] = {10, 200};
constexpr int kMenuY = 100;

void append(std::string& list, const std::string& item) {
  if (!item.empty()) list += (list.empty() ? "" : ", ") + item;
}

// Each look is probed two columns to the right of the one before, so cursors that share a cell are
// told apart. Cell 7 gives x 124 and y 214, and its "p2:" mark is looked for at 128, 212.
void appendCursors(std::string& picture) {
  int dx = 0;
  for (const char* look : {"p1:", "p1=", "p2:", "p2="}) {
    for (int cell = 0; cell < kCellCount; ++cell) {
      const int x = 100 + cell % kColumns * 12;
      const int y = 200 + cell / kColumns * 14;
      if (hasColour(x + dx, y - 2, kCursorColour)) append(picture, look + std::to_string(cell));
    }
    dx += 2;
  }
}

}  // namespace

std::string selectPicture() {
  std::string picture = portraitAt(20, 30);
  if (const std::string enemy = portraitAt(300, 30); !enemy.empty()) picture += " vs " + enemy;
  appendCursors(picture);
  for (const int side : {0, 1}) {
    const std::string title = textAt(kMenuX[side], kMenuY);
    if (!title.empty()) append(picture, std::to_string(side + 1) + " " + title);
  }
  append(picture, textAt(10, 180));
  return picture;
}

std::string teamMenuRows(int side) {
  std::string rows;
  // The rows lie at y 110, 122, 134 and 146, and a row without text or icons leaves no entry.
  for (int y = kMenuY + 10; y < kMenuY + 50; y += 12) {
    std::string row = textAt(kMenuX[side] + 5, y);
    for (int x = kMenuX[side] + 30; x < kMenuX[side] + 50; x += 4) {
      if (hasColour(x, y, kIconColour)) row += '+';
      if (hasColour(x, y, kEmptyIconColour)) row += '-';
    }
    append(rows, row);
  }
  return rows;
}
