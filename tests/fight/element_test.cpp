/*
 * Feeds lines of a fight definition to an element tree, draws it and checks which pixels were
 * touched. `parse` fills `root`, and `drawnBox` draws one frame and measures it. Since drawing
 * also advances animations and display times, repeated calls to `drawnBox` show successive frames.
 */
#include <gmock/gmock.h>

#include "fight/fight_element.h"
#include "fight/fight_resources.h"
#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "platform/file.h"
#include "support/fight_folder.h"
#include "support/pixels.h"

using testing::ElementsAre;

namespace {

struct FightElement : testing::Test {
  FightElement() {
    // The first frame lasts one tick and is shifted by 5,3; the second stays.
    const std::string shifted = "[Begin Action 7]\n43,0, 5,3, 1\n13,0, 0,0, -1\n";
    resources.load(folder.write("fight.def", *readFile(folder.path("fight.def")) + shifted));
  }

  void parse(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) root.parseLine(line, resources.hudSprites.get());
  }

  /// Draws a frame, and gives the first and the last column and row that it touches.
  std::vector<int> drawnBox() {
    clearScreen();
    root.draw();
    std::vector<int> box;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (pixelAt(x, y) == 0) continue;
        if (box.empty()) box = {x, y, x, y};
        // Rows are scanned downwards, so the first hit fixes the top and the latest one the
        // bottom.
        box = {std::min(box[0], x), box[1], std::max(box[2], x), y};
      }
    }
    return box;
  }

  GameFolder folder{{}};
  gmFight resources;
  // Declared after `resources`, which it refers to.
  gmFightElement root{resources};
};

}  // namespace

TEST_F(FightElement, ComponentsThatAreNoKeysNameChildren) {
  // `bg` and `Time` are no keys and become children of `p1`. Setting `x` alone leaves the second
  // value at 0.
  parse({"p1.bg.layerno = 2", " p1 . lost = 1", "p1.bg.scale\t= 0.5, 2", "p1.bg.x = -40",
         "p2.pos=1,2", "p3.pos =  ", "p4.pos 1,2", "p1.Time = 3"});
  ASSERT_EQ(root.children.size(), 2U);
  gmFightElement& p1 = root.children.front();
  ASSERT_EQ(p1.children.size(), 2U);
  EXPECT_EQ(p1.children.back().name, "Time");
  EXPECT_EQ(p1.child("bg").layerNo, 2);
  EXPECT_EQ(p1.child("bg").scale, (sVECTOR{0.5, 2}));
  EXPECT_THAT(p1.child("bg").x, ElementsAre(-40, 0));
  EXPECT_FALSE(root.child("p2").pos);
}

TEST_F(FightElement, EveryKeyOfALineTakesTheWholeValue) {
  // Both `text` and `font` are keys, so no child is made and both receive `1,2, -1`.
  parse({"text.font = 1,2, -1"});
  EXPECT_TRUE(root.children.empty());
  EXPECT_EQ(root.text, "1,2, -1");
  EXPECT_THAT((std::array{root.font, root.fontBank, root.align}), ElementsAre(1, 2, -1));
}

TEST_F(FightElement, AChildIsPlacedFromItsParentUnlessItHasAPosition) {
  parse({"pos = 150,50", "offset = 0,10", "bar.spr = 43,0", "bar.offset = 1,2"});
  // The axis is at 151,62: the parent's 150,50 and 0,10 plus the child's own 1,2. The sprite, 107
  // by 4 pixels, ends to the left of it.
  EXPECT_THAT(drawnBox(), ElementsAre(44, 62, 150, 65));
  parse({"bar.pos = 10,20", "bar.facing = -1", "bar.vfacing = -1"});
  // Its own position replaces the parent's position and offset, and its offset still counts, so
  // the axis is at 11,22 and the sprite is mirrored around it.
  EXPECT_THAT(drawnBox(), ElementsAre(11, 18, 117, 21));
  // The sprite is shared through the resources, so mirroring an element must not change it.
  EXPECT_FALSE(resources.hudSprites->findSprite(43, 0)->flipH);
}

TEST_F(FightElement, TheFirstAnimationPlaysAndMirrorsWithItsOffset) {
  // 999 does not exist, so 7 is the first animation found and 80 comes too late.
  parse({"pos = 150,50", "anim = 999", "anim = 7", "anim = 80"});
  EXPECT_THAT(drawnBox(), ElementsAre(38, 53, 144, 56));
  EXPECT_THAT(drawnBox(), ElementsAre(23, 50, 149, 55));
  root.animPlayer.restart();
  parse({"facing = -1", "vfacing = -1"});
  // Mirrored around 150,50: the gap of five columns moves from the left to the right, and the
  // three rows from below to above.
  EXPECT_THAT(drawnBox(), ElementsAre(155, 43, 261, 46));
}

TEST_F(FightElement, ACutStaysInsideTheClipWindowAndLeavesItAsItWas) {
  parse({"pos = 150,50", "spr = 43,0"});
  root.cut = {-30, -10};
  setClipRect(125, 0, 100, 52);
  const ClipWindow window = getRenderState().clipWindow;
  // The cut leaves columns 120 to 139, measured from x = 150. The clip window starts at 125 and
  // ends after row 51.
  EXPECT_THAT(drawnBox(), ElementsAre(125, 50, 139, 51));
  EXPECT_EQ(getRenderState().clipWindow, window);
}

TEST_F(FightElement, TheDisplayTimeEndsTheWholeSubtree) {
  parse({"displaytime = 2", "sign.pos = 100,100", "sign.text = 4", "sign.font = 1,0,1"});
  // The child has its own position but still disappears with its parent after two frames.
  EXPECT_THAT(drawnBox(), ElementsAre(100, 96, 104, 99));
  EXPECT_FALSE(drawnBox().empty());
  EXPECT_TRUE(drawnBox().empty());
}

TEST_F(FightElement, WhatIsMissingDrawsNothing) {
  parse({"pos = 100,100", "a.spr = 1,1", "b.anim = 999", "c.text = 4", "c.font = 4,0,0",
         "d.text = 4", "d.font = 1,0,2", "snd = 5,5"});
  // Sprite 43,0 exists, but without a sprite file to look in the element stays empty.
  root.parseLine("e.spr = 43,0", nullptr);
  EXPECT_TRUE(drawnBox().empty());
}
