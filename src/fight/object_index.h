#pragma once

#include <vector>

class Explod;
class gmChara;
class gmProjectile;
class sMicroTask_Base;

/// The listed and the pending objects of a fight by kind, so that a question about one kind does
/// not pay for the others. Each list is in the order of joining, and holds finished objects too.
struct ObjectIndex {
  void add(sMicroTask_Base& object);
  void dropFinished();

  std::vector<gmChara*> fighters;
  std::vector<gmChara*> helpers;
  std::vector<Explod*> explods;
  std::vector<gmProjectile*> projectiles;
};
