/*
 * Builds the element trees of the fight's overlay once, from the layouts and both fighters, and
 * then draws them in each frame. Before the trees are drawn, `draw` copies the fighters' present
 * life and power into them as layer cuts and counter texts. The timer bypasses the trees and is
 * written straight with its font, and the announcements come last. The only state carried from
 * frame to frame by this code's own counting is each side's life trail.
 */
#include "fight/lifebar_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chara/chara.h"
#include "fight/fight_resources.h"
#include "fight/lifebar_layout.h"
#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "platform/frame_clock.h"
#include "platform/numbers.h"
#include "selection/game_mode.h"

namespace {

constexpr int kPowerPerLevel = 1000;

// Counted in calls of `follow`, of which each `draw` makes one per side.
constexpr int kTrailDelay = 30;
// At this rate a whole bar takes about 100 frames to sink.
constexpr float kTrailSharePerFrame = 0.01f;

constexpr int kTimerFont = 2;
constexpr int kTimerBaseline = 23;
/// The timer's font has its sign for "no limit" at this letter.
constexpr const char* kEndlessTime = "o";

class LayoutReader : public LineHandler {
 public:
  LayoutReader(gmFightElement& root, const gmSpriteArchive* sprites)
      : root_(root), sprites_(sprites) {}

  int handleLine(std::string_view line) override {
    root_.parseLine(line, sprites_);
    return 0;
  }

 private:
  gmFightElement& root_;
  const gmSpriteArchive* sprites_;
};

// The lower bound is applied last, so a negative maximum gives 0.
int keptWithin(int value, int maximum) { return std::max(0, std::min(value, maximum)); }

// A maximum of 0 or less counts as an empty bar, which also avoids dividing by zero.
float shareOf(int value, int maximum) {
  if (maximum <= 0) return 0;
  return static_cast<float>(keptWithin(value, maximum)) / static_cast<float>(maximum);
}

/// Any share above nothing shows at least one column.
void cutLayer(gmFightElement& bar, std::string_view layer, float share) {
  const auto [empty, full] = bar.child("range").x;
  // Half of the range 0,-127 is 63.5 columns, rounded up to 64, and the cut becomes -64 to 0. With
  // 0,127 it becomes 0 to 64, so both bars shrink towards their empty end.
  const int length = truncToInt(std::ceil(share * static_cast<float>(std::abs(full - empty))));
  bar.child(layer).cut = full < empty ? gmFightElement::Columns{empty - length, empty}
                                      : gmFightElement::Columns{empty, empty + length};
}

// Rounds up, so that 0 shows only when no tick is left: a single tick still counts as 1 second.
// The saturating sum keeps a huge timer from overflowing.
int secondsLeft(int ticks) {
  return saturatingAdd(ticks, FrameClock::kTicksPerSecond - 1) / FrameClock::kTicksPerSecond;
}

}  // namespace

LifebarScreen::LifebarScreen(const gmFight& resources, const gmChara& player1,
                             const gmChara& player2)
    : resources_(resources), sides_{{{"p1", &player1}, {"p2", &player2}}} {
  const auto layOut = [&](gmFightElement& root, std::string_view layout) {
    LayoutReader reader(root, resources.hudSprites.get());
    readTextLinesFromStream(reader, layout);
  };
  layOut(lifebarRoot_, kLifebarLayout);
  layOut(powerbarRoot_, kPowerbarLayout);
  layOut(faceRoot_, kFaceLayout);
  layOut(nameRoot_, kNameLayout);
  layOut(timeRoot_, kTimeLayout);
  layOut(comboRoot_, kComboLayout);
  layOut(roundRoot_, kRoundLayout);
  for (const Side& side : sides_) addPortraitAndName(side);
}

void LifebarScreen::addPortraitAndName(const Side& side) {
  // The portrait comes from the fighter's own sprites, unlike the layout's pictures, which come
  // from `hudSprites`.
  faceRoot_.child(side.name).parseLine("face.spr = 9000,0", side.fighter->spriteArchive);
  nameRoot_.child(side.name).parseLine("name.text = " + side.fighter->name, nullptr);
}

void LifebarScreen::draw(RoundPhase phase, Verdict verdict, int roundTimer) {
  for (Side& side : sides_) {
    showLife(side);
    showPower(side);
  }

  setTransparent(true);
  setBlendMode(BLEND_COPY);
  for (gmFightElement* root : {&lifebarRoot_, &powerbarRoot_, &faceRoot_, &nameRoot_}) root->draw();
  drawTimer(roundTimer);
  drawAnnouncement(phase, verdict);
}

// Must run once per frame for each side, since `follow` counts its calls. The trail is never
// shorter than the life, so what `mid` shows beyond `front` is the life just lost.
void LifebarScreen::showLife(Side& side) {
  gmFightElement& bar = lifebarRoot_.child(side.name);
  const float life = shareOf(side.fighter->life, side.fighter->lifeMax);
  cutLayer(bar, "mid", side.trail.follow(life));
  cutLayer(bar, "front", life);
}

void LifebarScreen::showPower(const Side& side) {
  gmFightElement& bar = powerbarRoot_.child(side.name);
  // Bar and counter share this bounded value, so they agree. With 2500 of 3000 the bar shows 90 of
  // its 107 columns and the counter 2.
  const int power = keptWithin(side.fighter->power, side.fighter->powerMax);
  cutLayer(bar, "front", shareOf(power, side.fighter->powerMax));
  bar.child("counter").text = std::to_string(power / kPowerPerLevel);
}

void LifebarScreen::drawTimer(int roundTimer) const {
  const gmFnt* font = resources_.findFont(kTimerFont);
  if (!font) return;
  const bool endless = getGameMode() == GameMode::Training;
  font->drawCentered(kScreenCentreX, kTimerBaseline,
                     endless ? kEndlessTime : std::to_string(secondsLeft(roundTimer)));
}

// Sets all four flags in every frame, so nothing needs to be reset between phases. An undecided
// verdict hides the last three.
void LifebarScreen::drawAnnouncement(RoundPhase phase, Verdict verdict) {
  roundRoot_.child("fight").hidden = phase != RoundPhase::Ready;
  roundRoot_.child("KO").hidden = verdict != Verdict::Knockout;
  roundRoot_.child("DKO").hidden = verdict != Verdict::DoubleKnockout;
  roundRoot_.child("TO").hidden = verdict != Verdict::TimeOver;
  roundRoot_.draw();
}

// Every new loss starts the delay again, so that a whole combo shows as one piece.
float LifebarScreen::LifeTrail::follow(float life) {
  // A fall from 1.0 to 0.8 holds the trail at 1.0 for 30 calls, this one included, and it then
  // needs about 20 more to sink to 0.8.
  if (life < lastLife) delay = kTrailDelay;
  lastLife = life;
  if (delay > 0) {
    --delay;
  } else {
    shown -= kTrailSharePerFrame;
  }
  // Also lifts the trail at once when life rises, as on the first call, where it goes from 0 to
  // the fighter's present share.
  shown = std::max(shown, life);
  return shown;
}
