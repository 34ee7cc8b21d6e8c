/*
 * Writes a fight.def into a temporary game folder, loads it and checks which sprites, sounds,
 * animations and fonts come out of it. Messages are captured, and a fatal end arrives as an
 * exception.
 */
#include <gmock/gmock.h>

#include "fight/fight_resources.h"
#include "platform/console.h"
#include "platform/process.h"
#include "support/fight_folder.h"

using testing::HasSubstr;

namespace {

struct FightResources : testing::Test {
  void load(std::string_view text) { resources.load(folder.write("fight.def", text)); }

  GameFolder folder{{}};
  console::Capture output;
  gmFight resources;
};

}  // namespace

TEST_F(FightResources, KeysAndAnimationBlocksMayAlternate) {
  load(R"(
[Files]
SFF = FIGHT.sff
sff = effects.sff
[Begin Action 1]
12,0, 0,0, 5
snd = sounds.snd
[Begin Action 2]
13,0, 0,0, 5
[Files]
common.snd = "sounds.snd",, ignored
fightfx.sff = effects.sff
fightfx.air = effects.air
fightfx.air = , nothing
)");
  EXPECT_EQ(resources.hudAnims->findAction(2)->elements[0].sprite->group, 13);
  EXPECT_TRUE(resources.hudAnims->hasAction(1));
  // The snd line stands inside an animation block and is not taken as a key. The same file does
  // load as common.snd, so the file itself is not the reason.
  EXPECT_EQ(resources.hudSounds.find(0, 0), nullptr);
  EXPECT_NE(resources.commonSounds.find(0, 0), nullptr);
  EXPECT_EQ(resources.fightFxAnims.findAction(120)->elements[0].sprite,
            resources.fightFxSprites.findSprite(0, 0));
}

TEST_F(FightResources, FontsCloseUpOverThoseThatAreMissing) {
  load("[Files]\nfont2 = gone.fnt\nfont3 = effects.air\nfont19 = blocks.fnt\nfont20 = blocks.fnt");
  EXPECT_THAT(output.text(), HasSubstr("Not found Font file[gone.fnt]\n"));
  // Numbers start at 1 here. The missing file takes none, the file that is no font takes 1 with no
  // width, font19 becomes 2, and font20 is not read.
  EXPECT_EQ(resources.findFont(0), nullptr);
  EXPECT_EQ(resources.findFont(1)->getTextWidth("9"), 0);
  EXPECT_EQ(resources.findFont(2)->getTextWidth("9"), 11);
  EXPECT_EQ(resources.findFont(3), nullptr);
}

TEST_F(FightResources, AnAnimationBlockWithoutSpritesIsFatal) {
  EXPECT_THAT([&] { load("[files]\nsff = fight.sff\n[Begin Action 1]\n"); },
              testing::Throws<FatalExit>(testing::Field(&FatalExit::status, 1)));
  EXPECT_EQ(output.text(), "sffファイルが作成されてない。BGのファイル名を確認してください\n");
}
