/*
 * Checks what a stage file turns into: its elements in order, their defaults, the remaining keys
 * as a lookup table, and the sprites the elements point to. Most tests load text through the
 * fixture and inspect the fields of the elements, while some draw to see which sprite is really
 * used. The failure cases separate a file that is refused, which leaves the camera alone, from one
 * that loads with blank elements and resets it.
 */
#include <tuple>

#include "platform/console.h"
#include "stage_fixture.h"

namespace {

using StageLoading = StageFixture;

// Two frames of one tick each, so a single run(1) moves on to the second sprite.
constexpr const char* kBlinker = "[Begin Action 12]\n0,0, 0,0, 1\n0,1, 0,0, 1\n";

TEST_F(StageLoading, NumbersElementsInFileOrderAndKeepsTheFirstOfAKey) {
  // [BG] without a name makes no element, which is why four background headers yield three.
  // Section names ignore case and leading zeros, so "BG 001" finds [bg 1], whose id comes before
  // any later one.
  load(
      "[BG sky]\nid = 7\nid = 8\n[BG]\nid = 1\n[BGCtrlDef 1]\n[bg 1]\nid = 9\n[BG 1]\n"
      "[Info]\nname = \"A, B\", \"\"\nwindow = 0,,319\nkey = a b\nempty =\nbare\n");
  ASSERT_EQ(stage.getBackgrounds().size(), 3U);
  EXPECT_EQ(element(0).id, 7);
  EXPECT_EQ(element(1).id, 9);

  const sDefMap& keys = stage.getDefinitions();
  EXPECT_EQ(keys.getDefInt("BG 001", "id", 0, 0), 9);
  // Quotes protect the comma and make an empty value count as present, whereas the gap in "0,,319"
  // and the bare "empty =" count as absent.
  EXPECT_EQ(keys.getDefString("Info", "name", 0, "?"), "A, B");
  EXPECT_EQ(keys.getDefString("Info", "name", 1, "?"), "");
  EXPECT_EQ(keys.getDefString("Info", "key", 0, "?"), "a");
  EXPECT_FALSE(keys.hasDefValue("Info", "window", 1));
  EXPECT_FALSE(keys.hasDefValue("Info", "empty", 0));
}

TEST_F(StageLoading, TransparencyDecidesTheBlendAndTheDefaultMask) {
  using Settings = std::tuple<BlendMode, int, int, bool>;
  // Blending turns the mask on unless mask = 0 is given, and an animation keeps it on even then.
  // The alpha key matters only for addalpha, where a missing second number becomes 128; plain add
  // ignores it and stays at 255, 255.
  const std::pair<std::string, Settings> cases[] = {
      {"", {BLEND_COPY, 0, 0, false}},
      {"trans = alpha\nmask = 2", {BLEND_COPY, 0, 0, true}},
      {"trans = add\nalpha = 1, 2", {BLEND_ADD, 255, 255, true}},
      {"trans = ADD1\nmask = 0", {BLEND_ADD, 255, 128, false}},
      {"trans = addalpha\nalpha = 200", {BLEND_ADD, 200, 128, true}},
      {"trans = sub", {BLEND_SUB, 255, 255, true}},
      {"type = Anim\nmask = 0", {BLEND_COPY, 0, 0, true}},
  };
  for (const auto& [keys, expected] : cases) {
    load("[BG 0]\n" + keys);
    const gmStageBG& bg = element();
    EXPECT_EQ(Settings(bg.blendMode, bg.blendSource, bg.blendDest, bg.mask), expected) << keys;
  }
}

TEST_F(StageLoading, EachTypeReadsItsOwnKeys) {
  // Start values are cut towards zero, so 10.7 and -3.9 become 10 and -3. A normal element uses
  // its first spacing for both axes and drops the 9, while an animation with one number gets 1 for
  // the second. A width of 0 still selects the width form.
  load(
      "[BG 0]\ntype = tiled\nstart = 10.7, -3.9\ntilespacing = 5, 9\n"
      "[BG 1]\ntype = anim\ntilespacing = 5\n"
      "[BG 2]\ntype = PARALLAX\nwidth = 0\n"
      "[BG 3]\ntype = dummy\nspriteno = 0, 0\n");
  EXPECT_EQ(element(0).type, BG_NORMAL);
  EXPECT_EQ(element(0).position, (Point{10, -3}));
  EXPECT_EQ(element(0).tileSpacing, (BGPair<int>{5, 5}));
  EXPECT_EQ(element(1).tileSpacing, (BGPair<int>{5, 1}));
  EXPECT_TRUE(element(2).hasWidth);
  EXPECT_EQ(element(3).sprite, nullptr);
}

TEST_F(StageLoading, AFileThatNamesNoSpritesIsRefused) {
  const console::Capture output;
  getCamera().setPos(5, 6);
  EXPECT_FALSE(loadFile("[BG 0]\n[StageInfo]\nzoffset = 180\n"));
  EXPECT_EQ(output.text(),
            "BGdefセクションにspr定義がありません。sprを定義してください。\n定義例)\n[BGdef]\n"
            "spr = ステージで使用するスプライトファイル名\n");
  EXPECT_TRUE(stage.getBackgrounds().empty());
  // The keys were read before the refusal, so the ground line has already changed although no
  // element exists.
  EXPECT_EQ(stage.getZOffset(), 180);
  EXPECT_EQ(getCamera().x, 5);
}

TEST_F(StageLoading, MissingOrBrokenSpritesLeaveTheElementsBlank) {
  dir.write("broken.sff", "short");
  for (const std::string name : {"missing.sff", "broken.sff"}) {
    const console::Capture output;
    getCamera().setPos(5, 6);
    // Unlike a missing spr key, an unreadable sprite file is no error: the load succeeds without a
    // message.
    EXPECT_TRUE(
        loadFile("[BGdef]\nspr = " + name + "\n" + kBlinker + "[BG 0]\n[BG 1]\ntype = anim\n"));
    run(1);
    draw();
    EXPECT_EQ(pixelAt(160, 0), 0);
    EXPECT_EQ(output.text(), "");
    EXPECT_EQ(getCamera().x, 0);
  }
}

TEST_F(StageLoading, LooksForSpritesInTheStagesFolderToo) {
  dir.write("stages/far.sff", archive());
  loadFile("[BGDef]\nSpr = far.sff\n[BG 0]\n");
  EXPECT_NE(element().sprite, nullptr);
}

TEST_F(StageLoading, KeysOnlyBuildsNothingAndReadsActionsAsKeys) {
  const console::Capture output;
  getCamera().setPos(5, 6);
  // The missing spr key is not reported in this mode. Action numbers are padded to four digits in
  // the section name, so -3 is found under "Action -0003", and the keys of controller sections are
  // not kept.
  EXPECT_TRUE(
      loadFile("[Info]\nname = x\n[Begin Action -3]\nClsn2[0] = 4\n[BG 0]\n"
               "[BGCtrlDef a]\nlooptime = 1\n[BGCtrl b]\ntime = 1\n",
               kStageLoadKeysOnly));
  EXPECT_EQ(stage.getDefinitions().getDefString("Info", "name", 0, ""), "x");
  EXPECT_EQ(stage.getDefinitions().getDefInt("Action -0003", "Clsn2[0]", 0, 0), 4);
  EXPECT_FALSE(stage.getDefinitions().hasDefValue("BGCtrl b", "time", 0));
  EXPECT_TRUE(stage.getBackgrounds().empty());
  EXPECT_EQ(output.text(), "");
  EXPECT_EQ(getCamera().x, 5);
}

TEST_F(StageLoading, AnimationsOutliveASecondSpriteLine) {
  load(std::string(kBlinker) + "[BGdef]\nspr = other.sff\n[BG 0]\ntype = anim\nactionno = 12\n");
  draw();
  EXPECT_EQ(pixelAt(160, 0), texel(0, 0));
  run(1);
  draw();
  // The second sprite is placed 3 to the left and 5 up, so this pixel falls on its texel (3, 5).
  EXPECT_EQ(pixelAt(160, 0), texel(3, 5));
}

TEST_F(StageLoading, AScreenBackgroundTakesItsOwnSectionsAndBorrowsTheSprites) {
  gmSpriteArchive sprites;
  sprites.loadFromStream(archive());
  // Only sections that start with the given name become elements, so [BG 0] and [SelectBG a] are
  // passed over.
  const Path file = dir.write("system.def", "[BG 0]\n[TitleBG a]\nspriteno = 0, 1\n[SelectBG a]\n");
  EXPECT_TRUE(stage.loadBackground(file, "TitleBG", &sprites, kStageLoadAll));
  ASSERT_EQ(stage.getBackgrounds().size(), 1U);
  EXPECT_EQ(element().sprite, sprites.findSprite(0, 1));
  stage.clear();
  // The archive belongs to the caller: clearing the stage must leave its sprites readable.
  EXPECT_EQ(sprites.findSprite(0, 1)->width(), kWidth);
}

}  // namespace
