/*
 * Takes in a stage file line by line. A section header sets handlerState_, which decides where the
 * lines below it go: into the definitions, to the animation parser, or into the newest controller
 * group or that group's newest controller. Order in the file matters, because actions need sprites
 * that are already loaded and a controller joins the group last begun.
 */
#include <array>
#include <cstdio>
#include <utility>

#include "core/data_path.h"
#include "core/def_read_token.h"
#include "platform/ascii.h"
#include "platform/numbers.h"
#include "stage/controller_keys.h"
#include "stage/stage.h"

namespace {

constexpr std::string_view kActionHeader = "Begin Action ";

// Pads to at least `digits` places: 7 with 3 digits gives 007, while 1234 keeps all four of its
// own.
std::string zeroPadded(int number, int digits) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%0*d", digits, number);
  return text.data();
}

}  // namespace

int gmStage::handleLine(std::string_view line) {
  StageReadToken tokens(line);
  if (tokens.expectToken(TokenKind::Section)) {
    beginSection(tokens.tokenText(), line);
  } else if (handlerState_ == STAGELINE_ACTION) {
    animations_->handleLine(line);
  } else {
    readKeyLine(tokens);
  }
  return 0;
}

void gmStage::beginSection(const std::string& name, std::string_view line) {
  // The prefix ends in a space, so with "BG " the header "BG 12" matches, but "BGdef" and "BGCtrl"
  // do not.
  if (startsWithIgnoringCase(name, sectionPrefix_)) {
    // Elements go by their order in the file, whatever their headers call them.
    currentSection_ = elementSection(backgroundCount_++);
    handlerState_ = STAGELINE_PLAIN;
  } else if (startsWithIgnoringCase(name, kActionHeader)) {
    beginAction(parseInt(name.substr(kActionHeader.size())), line);
  } else if (startsWithIgnoringCase(name, "BGCtrlDef")) {
    // This has to be tested before "BGCtrl", which such a name also begins with.
    beginGroup(name);
  } else if (startsWithIgnoringCase(name, "BGCtrl")) {
    beginController(name);
  } else {
    currentSection_ = name;
    handlerState_ = STAGELINE_PLAIN;
  }
}

std::string gmStage::elementSection(int number) const {
  return sectionPrefix_ + zeroPadded(number, 3);
}

// An action that comes before there are sprites is lost, and its lines are read as keys.
void gmStage::beginAction(int number, std::string_view line) {
  currentSection_ = "Action " + zeroPadded(number, 5);
  if (!(loadFlags_ & kStageLoadSprites)) return;
  // The first action that finds sprites creates the one gmAir that later actions add to, so it
  // stays with the archive of that moment. For a lent archive the shared copy is null, and the
  // caller keeps the sprites alive.
  if (!animations_ && spriteArchive_) {
    animations_ = std::make_unique<gmAir>();
    animations_->setSpriteArchive(spriteArchive_);
    animationArchive_ = ownedArchive_;
  }
  if (!animations_) return;
  animations_->handleLine(line);
  handlerState_ = STAGELINE_ACTION;
}

void gmStage::beginGroup(const std::string& name) {
  currentSection_ = name;
  handlerState_ = STAGELINE_CTRLDEF;
  if (loadFlags_ & kStageLoadControllers) controllerGroups_.emplace_back();
}

void gmStage::beginController(const std::string& name) {
  currentSection_ = name;
  handlerState_ = STAGELINE_CTRL;
  if (controllerGroups_.empty()) return;
  gmBGCtrlDef& group = controllerGroups_.back();
  group.controllers.emplace_back().ctrlIds = group.ctrlIds;
}

void gmStage::readKeyLine(DefReadToken& tokens) {
  auto line = tokens.readKeyLine();
  if (!line) return;
  auto& [key, values] = *line;

  if (handlerState_ == STAGELINE_PLAIN) return storeValues(key, std::move(values));
  if (controllerGroups_.empty()) return;
  gmBGCtrlDef& group = controllerGroups_.back();
  if (handlerState_ == STAGELINE_CTRLDEF) return readGroupKey(group, key, values);
  // The last group has a controller here: only beginController sets this state, adding one if
  // there is a group, and beginning another group changes the state.
  readControllerKey(group.controllers.back(), key, values);
}

// The first line of a key wins.
void gmStage::storeValues(const std::string& key, sDefMap::Values values) {
  if (!definitions_.hasDefValue(currentSection_, key, 0)) {
    definitions_.set(currentSection_, key, std::move(values));
  }
  // The sprites are loaded at once, because the actions further down are linked as they are read.
  if ((loadFlags_ & kStageLoadSprites) && equalsIgnoringCase(currentSection_, defSectionName_) &&
      equalsIgnoringCase(key, "spr")) {
    loadSpriteArchive(*definitions_.find(currentSection_, key, 0));
  }
}

void gmStage::loadSpriteArchive(const std::string& name) {
  ResolvedPath file = resolveDataPath(fileName, name);
  if (!file.found) file = resolveDataPath(fileName, "stages/" + name);
  if (!file.found) return;
  ownedArchive_ = std::make_shared<gmSpriteArchive>();
  // A file that is not found leaves the present archive in place, but one that fails to load
  // leaves none, not even a lent one.
  if (ownedArchive_->load(file.path) < 0) ownedArchive_.reset();
  spriteArchive_ = ownedArchive_.get();
}
