#include <gtest/gtest.h>

#include "graphics/sprite_archive.h"
#include "pack/palette.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/process.h"
#include "stage/stage.h"
#include "support/fight_rig.h"

namespace {

/// Player 1's package, with `files` laid over the keys of its [Files] section.
Path definitionWith(const GameFolder& folder, const std::string& files = "") {
  return folder.write("test.def", *readFile(folder.path("p1.def")) + files);
}

TEST(Definition, FilesValuesUnderTheSectionAsWrittenAndTheKeyInLowerCase) {
  gmChara chara;
  readTextLinesFromStream(chara,
                          "early = 1\n[Files]\nSprite = HERO.SFF\npal1 = a.act, \"B C.act\", d\n"
                          "kept = 1\nkept =\nkept\n\"kept\" = 3\ntwice = 1, 2\ntwice = 3 4\n");
  const sDefMap& defs = *chara.defMap;
  EXPECT_EQ(defs.getDefInt("", "early", 0, 0), 1);
  EXPECT_EQ(defs.getDefString("Files", "sprite", 0, ""), "hero.sff");
  EXPECT_EQ(defs.getDefString("Files", "pal1", 1, ""), "B C.act");
  EXPECT_EQ(defs.getDefInt("Files", "kept", 0, 0), 1);
  EXPECT_EQ(defs.getDefInt("Files", "twice", 0, 0), 3);
  EXPECT_FALSE(defs.hasDefValue("Files", "twice", 1));
}

TEST(Loading, TheFlagsChooseWhatIsLoadedAndALoadReplacesTheOneBefore) {
  const GameFolder folder({.p1 = {.constants = "life = 1500\npower = 2000\n"}});
  gmChara chara;
  ASSERT_EQ(chara.load(definitionWith(folder), LOAD_EVERYTHING), 0);
  EXPECT_TRUE(chara.spriteArchive->findSprite(0, 0));
  EXPECT_TRUE(chara.soundArchive && chara.commandSet);
  EXPECT_EQ(chara.getAnimNo(), 0);
  EXPECT_EQ(chara.name + "/" + chara.displayName + "/" + chara.author,
            "Alpha/Alpha on display/Tester");
  EXPECT_EQ((std::array{chara.life, chara.lifeMax, chara.power, chara.powerMax}),
            (std::array{1000, 1500, 2000, 2000}));

  ASSERT_EQ(chara.load(definitionWith(folder), LOAD_PORTRAITS), 0);
  EXPECT_TRUE(chara.spriteArchive->findSprite(kPortraitGroup, 0));
  EXPECT_FALSE(chara.spriteArchive->findSprite(0, 0));
  EXPECT_FALSE(chara.animSet || chara.animPlayer || chara.soundArchive || chara.commandSet ||
               chara.script);
  EXPECT_EQ(chara.playSound(0, 0, 0, 0), -1);
}

TEST(Loading, WithoutAPowerConstantTheDefaultGaugeStartsEmpty) {
  FightRig rig({.p1 = {.constants = "power = 0\n"}});
  EXPECT_EQ(rig.p1().power, 0);
  EXPECT_EQ(rig.p1().powerMax, 3000);
}

TEST(Loading, PicksAPaletteThatIsThere) {
  struct Row {
    const char* files;
    int paletteNo;
    bool isApplied;
  };
  const GameFolder folder({});
  pack::Palette palette{};
  palette[kRigBody].red = 123;
  folder.write("whole.act", pack::encodePaletteFile(palette));
  folder.write("short.act", pack::encodePaletteFile(palette).substr(0, 767));

  for (const Row& row : std::initializer_list<Row>{{"pal1 = short.act\npal7 = whole.act", 7, true},
                                                   {"pal12 = whole.act", 12, true},
                                                   {"pal13 = whole.act", 7, false},
                                                   {"pal7 = short.act", 7, false},
                                                   {"pal7 = missing.act", 7, false}}) {
    gmChara chara;
    chara.paletteNo = 7;
    ASSERT_EQ(chara.load(definitionWith(folder, row.files), LOAD_ALLSPRITES | LOAD_PALETTE), 0);
    EXPECT_EQ(chara.paletteNo, row.paletteNo) << row.files;
    const Palette colours = getPalette(*chara.spriteArchive->findSprite(0, 0)->surface);
    EXPECT_EQ(colours[kRigBody].r == 123, row.isApplied) << row.files;
  }
}

TEST(Loading, FailsWithoutSpritesOrWithADamagedScript) {
  const GameFolder folder({});
  console::Capture output;
  gmChara chara;
  EXPECT_EQ(chara.load(folder.path("nobody.def"), LOAD_EVERYTHING), -1);

  const std::string image = *readFile(folder.path("p1.bin"));
  for (const std::string& damaged : {std::string(), image.substr(0, 100), "x" + image}) {
    folder.write("damaged.bin", damaged);
    output.clear();
    EXPECT_EQ(chara.load(definitionWith(folder, "bin = damaged.bin"), LOAD_SCRIPT), -1);
    EXPECT_NE(output.text().find("damaged.bin"), std::string::npos);
  }
}

TEST(Loading, AMissingScriptEndsTheProgram) {
  const GameFolder folder({});
  const console::Capture output;
  EXPECT_THROW(gmChara().load(definitionWith(folder, "bin = none.bin"), LOAD_SCRIPT), FatalExit);
  EXPECT_TRUE(output.text().starts_with("Binary script file not found.\n"));
  EXPECT_TRUE(output.text().ends_with("bin = ???.bin  ; Converted Script file"));
}

TEST(RoundStart, TakesWholeNumbersAndDefaultsFromTheStage) {
  const TempDir folder;
  gmStage stage;
  stage.load(folder.write("stage.def",
                          "[PlayerInfo]\np1startx = 40.75\n[Shadow]\nintensity = 200\n"
                          "[StageInfo]\nfade.range = 5\n"),
             kStageLoadKeysOnly);
  gmChara first;
  gmChara second;
  first.startRound(&stage, 0);
  second.startRound(&stage, 1);
  EXPECT_EQ(first.pos.x, 40);
  EXPECT_EQ(second.pos.x, -70);
  EXPECT_EQ(second.facing, -1);
  EXPECT_EQ(second.teamSide, 2);
  EXPECT_EQ(second.shadowFactor, 56);
  EXPECT_EQ(second.fadeRange, (std::array{5.0f, 200.0f}));
}

}  // namespace
