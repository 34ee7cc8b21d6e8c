#pragma once

#include <array>

#include "chara/hit_def.h"

/// What follows when an attack has reached a character: a hit or a guard.
class Impact {
 public:
  Impact(const HitDefParams& attack, gmChara& attacker, gmChara& defender)
      : attack_(attack), attacker_(attacker), defender_(defender) {}

  void hit();
  void guard();

 private:
  void turnBoth();
  void markContact(bool guarded, int hitPause);
  void playSound(bool common, const std::array<int, 2>& sound) const;
  void addSpark(bool common, int action, float x) const;
  float guardSparkX() const;
  void shakeScreen() const;
  void takeDamage(int damage, bool canKill);
  void changeStates();

  const HitDefParams& attack_;
  gmChara& attacker_;
  gmChara& defender_;
};
