#pragma once

#include <array>

#include "fight/fight_element.h"
#include "fight/round.h"

class gmChara;

/// What is drawn over the fight: bars, portraits, names, the timer and the announcements.
class LifebarScreen {
 public:
  /// The resources and both fighters outlive the screen.
  LifebarScreen(const gmFight& resources, const gmChara& player1, const gmChara& player2);

  /// Draws one frame. Nothing on the screen moves on between two calls.
  void draw(RoundPhase phase, Verdict verdict, int roundTimer);

 private:
  /// The share of life that the bar's middle layer shows: it lingers, and then sinks to the truth.
  struct LifeTrail {
    float follow(float life);

    float shown = 0;
    float lastLife = 0;
    int delay = 0;
  };

  struct Side {
    std::string_view name;
    const gmChara* fighter;
    LifeTrail trail{};
  };

  void addPortraitAndName(const Side& side);
  void showLife(Side& side);
  void showPower(const Side& side);
  void drawTimer(int roundTimer) const;
  void drawAnnouncement(RoundPhase phase, Verdict verdict);

  const gmFight& resources_;
  std::array<Side, 2> sides_;

  gmFightElement lifebarRoot_{resources_};
  gmFightElement powerbarRoot_{resources_};
  gmFightElement faceRoot_{resources_};
  gmFightElement nameRoot_{resources_};
  /// These two are laid out like the rest but not shown; `drawTimer` shows the time.
  gmFightElement timeRoot_{resources_};
  gmFightElement comboRoot_{resources_};
  gmFightElement roundRoot_{resources_};
};
