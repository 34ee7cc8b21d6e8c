#include "exercises.h"

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <random>
#include <type_traits>
#include <vector>

#include "chara/chara.h"
#include "converter/converter.h"
#include "core/next_task.h"
#include "fight/fight_task.h"
#include "frontend/title_task.h"
#include "graphics/air.h"
#include "graphics/font.h"
#include "graphics/screen.h"
#include "graphics/sound_archive.h"
#include "graphics/sprite_archive.h"
#include "input/command.h"
#include "input/key_system.h"
#include "script/script.h"
#include "selection/roster.h"
#include "selection/screen_result.h"
#include "selection/select_result.h"
#include "stage/stage.h"

namespace {

/// Two players who hit keys at random, the same ones in every run.
class Mashers {
 public:
  void press() {
    for (sKey& key : getKeySystem().key) key.update(draw() & draw() & (kKeyArrows | kKeyButtons));
  }

 private:
  KeyBits draw() { return static_cast<KeyBits>(random_()); }

  std::minstd_rand random_;
};

/// A task of the main loop, from its `init` to its `exit`.
template <typename Task>
class Running : public Task {
 public:
  explicit Running(int param) : ended_(Task::init(param) != 0) {}
  ~Running() override { Task::exit(); }

  bool hasEnded() const { return ended_; }

  /// Drawing is slow, so only the last of every `drawPeriod` frames is drawn.
  void play(int frames, int drawPeriod) {
    for (int frame = 1; frame <= frames && !ended_; ++frame) {
      mashers_.press();
      ended_ = Task::update(1) != 0;
      if (frame % drawPeriod == 0) drawFrame();
    }
  }

 private:
  // A picture may cover the screen, and a fight may show thousands of them, so a run draws no more
  // than this many: a side full of helpers, and half as much again. A frame that would pass the
  // limit is left undrawn.
  static constexpr size_t kPictureLimit = gmGameTaskGame::kMaxHelpers * 3 / 2;

  void drawFrame() {
    const size_t pictures = countPictures();
    if (pictures > picturesLeft_) return;
    picturesLeft_ -= pictures;
    Task::draw(screenSurface());
  }

  /// The most pictures that the next draw shows. An object's shadow and reflection go with it.
  size_t countPictures() const {
    size_t pictures = this->microTasks_.size();
    if constexpr (std::is_same_v<Task, gmGameTaskGame>) {
      std::vector<gmChara*> characters;
      this->collectCharacters(characters);
      for (const gmChara* character : characters) {
        const gmAfterImageSettings& trail = character->afterImage;
        if (trail.time != 0) pictures += static_cast<size_t>(trail.drawnSamples());
      }
    }
    return pictures;
  }

  Mashers mashers_;
  bool ended_;
  size_t picturesLeft_ = kPictureLimit;
};

using Fight = Running<gmGameTaskGame>;

/// A draw period that no play reaches.
constexpr int kUndrawn = INT_MAX;

/// The frames from the start of a fight until the fighters have control.
constexpr int kIntroFrames = 150;

/// Reads the roster, and picks the fighter of `file` for side 1 and the first for side 2.
const std::string& pickFighter(const std::string& file) {
  gmSelectDef& roster = getSelectDef();
  roster.load(Path::fromHost("data/select.def"));
  const auto folderOf = [](const std::string& name) { return name.substr(0, name.rfind('/')); };
  for (int index = 0; const gmSelCharaData* entry = roster.findCharacter(index); ++index) {
    if (folderOf(entry->defPath) == folderOf(file)) gmSelectResult.slot[0] = index;
  }
  return roster.characters.at(gmSelectResult.slot[0]).defPath;
}

int requestFight(const std::string& file) {
  pickFighter(file);
  setNextTask(TaskKind::Fight, gmGameTaskGame::kBuildFight);
  return gmGameTaskGame::kBuildFight;
}

void browse(ScreenResult screen) {
  Running<gmGameTaskTitle> title(toCode(screen));
  title.play(1, 1);
  title.play(24, 6);
}

}  // namespace

void drawSprites(const std::string& file) {
  gmSpriteArchive archive;
  for (const bool loadAll : {false, true}) archive.load(Path::fromHost(file), loadAll);
  archive.applyPalette({});
  for (int index = 0; gmSprite* sprite = archive.getSprite(index); ++index) {
    sprite->draw(0, 120);
    sprite->angle = 1;
    sprite->draw(0, 120);
  }
}

void playSounds(const std::string& file) {
  gmSoundArchive archive;
  archive.load(Path::fromHost(file));
  for (const int group : {0, 1, 2}) {
    gmSoundArchive::setPanning(archive.play(kSystemChannelGroup, group, 0, kAnyChannel, -1), 9, 99);
  }
}

void drawText(const std::string& file) {
  constexpr std::string_view kText = "Round 10\n\x01\x82\xa0\xff;!";
  gmFnt font;
  font.load(Path::fromHost(file));
  for (const int bank : {0, 1, -1, 300}) {
    font.setPaletteBank(bank);
    font.drawLeft(-3, 4, kText);
    font.drawCentered(160, 120, kText);
    font.drawRight(325, 238, kText);
  }
}

void playActions(const std::string& file) {
  gmSpriteArchive sprites;
  sprites.load(Path::fromHost(std::filesystem::path(file).replace_extension("sff").native()));
  gmAir actions;
  actions.setSpriteArchive(&sprites);
  readTextLines(actions, Path::fromHost(file));
  gmAir().readBin(actions.writeBin());

  for (int index = 0; const gmAirAnime* action = actions.getAction(index); ++index) {
    gmAirPlayer player;
    for (int element = 1; element <= action->elementCount(); ++element) {
      player.startAtElem(action, element);
      player.draw(0, 120, {.horizontal = element % 2 == 0});
      player.tick();
      player.testElemTime(element - 1, player.getElemTime(element), gmAirPlayer::kLess);
      player.getElemNoAt(action->length());
    }
    player.drawReflected(0, 120, 0.5F);
  }
}

void matchCommands(const std::string& file) {
  gmCommand commands;
  readTextLines(commands, Path::fromHost(file));
  Mashers mashers;
  for (int frame = 0; frame < 100; ++frame) {
    mashers.press();
    commands.matchCommands(frame < 50 ? 1 : -1);
    completedCommands.clear();
  }
}

void roamStage(const std::string& file) {
  gmStage stage;
  stage.load(Path::fromHost(file), kStageLoadAll);
  for (const CameraSubject fighter : {CameraSubject{}, {-900, -300}, {900, 0}}) {
    for (int frame = 0; frame < 8; ++frame) {
      stage.updateCamera({&fighter, 1});
      getCamera().update(1);
      stage.update(1);
    }
    for (const int layer : {0, 1}) stage.draw(screenSurface(), layer);
  }
}

void pickFighters(const std::string& /*file*/) { browse(selectScreenOf(GameMode::Watch)); }

void browseScreens(const std::string& file) {
  for (const ScreenResult screen :
       {ScreenResult::TitleMenu, ScreenResult::Options, selectScreenOf(GameMode::TeamVersus)}) {
    browse(screen);
  }
  pickFighters(file);
  browse(ScreenResult::VersusScreen);
}

void compileFighter(const std::string& file) {
  const std::filesystem::path definition = pickFighter(file);
  const std::string name = definition.stem();
  drunvik::run(std::array<std::string, 2>{name, definition.parent_path() / (name + ".bin")});
}

void playRound(const std::string& file) {
  Fight fight(requestFight(file));
  fight.play(kIntroFrames, 15);
  if (!fight.hasEnded()) fight.players[1]->life = 0;
  fight.play(20, 4);
}

void tourStates(const std::string& file) {
  constexpr int kHighestSampleState = 5100;
  constexpr int kTurnFrames = 4;
  Fight fight(requestFight(file));
  fight.play(1, 1);
  const auto [own, other] = fight.players;
  for (int state = 0; state <= kHighestSampleState && !fight.hasEnded(); ++state) {
    if (!own->script->states.findControllers(state)) continue;
    // Drawing is slow, so each state is drawn once, as the fighter of `file` ends its turn in it.
    own->requestedStateNo = state;
    fight.play(kTurnFrames, kTurnFrames);
    other->requestedStateNo = state;
    fight.play(kTurnFrames, kUndrawn);
  }
}

void playState(const std::string& file, int state) {
  Fight fight(requestFight(file));
  fight.play(kIntroFrames, kIntroFrames);
  if (fight.hasEnded()) return;
  fight.players[1]->pos = fight.players[0]->pos;
  fight.players[0]->requestedStateNo = state;
  fight.play(4, 2);
  fight.play(96, 16);
}
