/*
 * Readies a character for a round by tying it to a stage and a side and taking its starting place,
 * facing, shadow and fade settings from the stage's definitions. The script then runs its
 * round-start state, and the size constants are read last. Without a script, both of those steps
 * are skipped.
 */
#include "chara/chara.h"
#include "input/command.h"
#include "stage/stage.h"

namespace {

// Both sides have the same default: it is not mirrored for player 2.
constexpr int kDefaultStartX = -70;
constexpr std::array kDefaultFadeRange = {100, 200};
constexpr float kDefaultShadowYScale = 0.4f;
constexpr int kDefaultShadowIntensity = 128;

}  // namespace

void gmChara::startRound(gmStage* fightStage, int side) {
  stage = fightStage;
  playerIndex = side;
  // Only the lowest bit counts: side 0 gives team 1 and side 1 gives team 2.
  teamSide = (side & 1) + 1;
  // Reads `stage` and `playerIndex`, so both must be set before it, and `pos.x` and `facing` only
  // after it.
  readStageSettings();
  pos.x = startX;
  facing = startFacing;

  if (script) {
    runRoundStartState();
    readSizeConstants();
  }
  if (commandSet) commandSet->player = playerIndex;
}

void gmChara::readStageSettings() {
  const sDefMap& defs = stage->getDefinitions();
  const auto wholeNumber = [&](std::string_view section, std::string_view key, int index,
                               int fallback) {
    return static_cast<float>(defs.getDefInt(section, key, index, fallback));
  };

  const bool isFirst = playerIndex == 0;
  startX = wholeNumber("PlayerInfo", isFirst ? "p1startx" : "p2startx", 0, kDefaultStartX);
  startFacing =
      defs.getDefInt("PlayerInfo", isFirst ? "p1facing" : "p2facing", 0, isFirst ? 1 : -1);
  autoTurn = defs.getDefInt("StageInfo", "autoturn", 0, 1) != 0;
  groundLine = wholeNumber("StageInfo", "zoffset", 0, gmStage::kDefaultZOffset);

  reflectionIntensity = defs.getDefInt("Reflection", "intensity", 0, 0);
  shadowColor = 0;
  shadowYScale = defs.getDefFloat("Shadow", "yscale", 0, kDefaultShadowYScale);
  const int intensity = defs.getDefInt("Shadow", "intensity", 0, kDefaultShadowIntensity);
  // More intensity leaves a smaller factor: the default takes 128 off `kFullWeight`.
  shadowFactor = wrapSub(kFullWeight, intensity);
  for (const int end : {0, 1}) {
    fadeRange[end] = wholeNumber("StageInfo", "fade.range", end, kDefaultFadeRange[end]);
  }
}

void gmChara::readSizeConstants() {
  drawOffset.x = getConstFloat(ConstantSlot::SizeDrawOffsetX);
  drawOffset.y = getConstFloat(ConstantSlot::SizeDrawOffsetY);
  // The ground widths are only the starting choice; `resetBody` picks ground or air widths again
  // in every update.
  frontWidth = groundFront = getConstFloat(ConstantSlot::SizeGroundFront);
  backWidth = groundBack = getConstFloat(ConstantSlot::SizeGroundBack);
  airFront = getConstFloat(ConstantSlot::SizeAirFront);
  airBack = getConstFloat(ConstantSlot::SizeAirBack);
  shadowOffset = getConstFloat(ConstantSlot::SizeShadowOffset);
}
