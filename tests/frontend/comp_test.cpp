/*
 * Checks how lines of the form key = values become a tree of nodes, and how values are read back
 * and inherited.
 */
#include "frontend/comp.h"

#include <gmock/gmock.h>

namespace {

// Reads until the fallback comes back, so a real value "none" would end the list early.
std::vector<std::string> valuesAt(const gmComp& tree, std::string_view path) {
  constexpr std::string_view kNone = "none";
  std::vector<std::string> values;
  for (int index = 0; tree.getString(path, index, kNone) != kNone; ++index) {
    values.emplace_back(tree.getString(path, index, kNone));
  }
  return values;
}

// A blank inside a key separates names as a dot does, and blanks inside plain values are dropped.
// One trailing comma adds no value, but a second one leaves an empty value. The text key keeps its
// quotes, comma and trailing blanks.
TEST(ElementTree, FilesALineUnderItsDottedKey) {
  const struct {
    const char* line;
    const char* path;
    std::vector<std::string> values;
  } cases[] = {
      {"a.b=3, 0, -1", "a.b", {"3", "0", "-1"}},
      {" \ta.b c  = 1 0,\t2", "a.b.c", {"10", "2"}},
      {"a. = 1", "a", {"1"}},
      {"a = x = Y", "a", {"x=Y"}},
      {"a = 1,,2", "a", {"1", "", "2"}},
      {"a = 1, ", "a", {"1"}},
      {"a = 1, ,", "a", {"1", ""}},
      {"a.text =  \"One, two\"  ", "a.text", {"\"One, two\"  "}},
      {"P1.Pos = 5", "P1.Pos", {"5"}},
      {"P1.Pos = 5", "p1.pos", {}},
      {"a..b = 1", "a.b", {}},
      {"a..b = 1", "a", {}},
      {"= 1", "", {}},
  };
  for (const auto& [line, path, values] : cases) {
    gmComp tree;
    tree.addLine(line);
    EXPECT_EQ(valuesAt(tree, path), values) << line;
  }
}

// A later line replaces the whole list, so index 2 is gone and gives the fallback, whereas "x" is
// present and reads as 0.
TEST(ElementTree, TheLastLineWithAValueWinsAndOthersMakeNoNode) {
  gmComp tree;
  for (const char* line : {"a = 1, 2, 3", "a = 4.5, x", "a = ", "a 6", "b.c =", "b"}) {
    tree.addLine(line);
  }
  EXPECT_EQ(tree.getFloat("a", 0, 9), 4.5f);
  EXPECT_EQ(tree.getInt("a", 1, 9), 0);
  EXPECT_EQ(tree.getInt("a", 2, 9), 9);
  EXPECT_EQ(tree.findChild("b"), nullptr);
}

// The last check shows that fonts of a descendant or of another branch are not inherited.
TEST(ElementTree, ANodeInheritsFromItsNearestAncestor) {
  gmComp tree;
  for (const char* line : {"pos = 1", "a.pos = 2", "a.b.c.font = 1", "d.font = 1"}) {
    tree.addLine(line);
  }
  EXPECT_EQ(tree.findPath("a.b.c")->findInherited("pos"), tree.findPath("a.pos"));
  EXPECT_EQ(tree.findPath("d")->findInherited("pos"), tree.findPath("pos"));
  EXPECT_EQ(tree.findPath("a.b")->findInherited("font"), nullptr);
}

TEST(ElementTree, NoKeyIsTooDeepOrTooLong) {
  std::string key(1000, 'k');
  // One nested call per level, in adding, finding or destroying nodes, would need 200,000 stack
  // frames.
  for (int depth = 0; depth < 200'000; ++depth) key += ".a";
  gmComp tree;
  tree.addLine(key + " = 7");
  EXPECT_EQ(tree.getInt(key, 0, 0), 7);
}

}  // namespace
