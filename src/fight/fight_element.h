#pragma once

#include <array>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "core/vector.h"
#include "graphics/air_player.h"

class gmFight;
class gmSprite;
class gmSpriteArchive;

enum class FightElementKind { None, Sprite, Animation, Text };

/// One node of the life-bar screen: a sprite, an animation or a text, a sound, and its children.
/// Positions are in pixels from the screen's top left corner.
class gmFightElement {
 public:
  /// Columns as distances from the element's own position; `right` is the first one outside.
  struct Columns {
    int left = 0;
    int right = 0;
  };

  explicit gmFightElement(const gmFight& resources, std::string_view name = "")
      : name(name), resources_(&resources) {}

  /// Applies a line such as "p1.bg0.anim = 10" to the tree below this element. A component that is
  /// no key names a child, which is made if need be. One that touches the equals sign does not
  /// count. `spr` looks its sprite up in `hudSpriteArchive`, which may be null.
  void parseLine(std::string_view line, const gmSpriteArchive* hudSpriteArchive);

  /// Draws the subtree, and moves its counters and animations on by one frame.
  void draw(float parentX = 0, float parentY = 0);

  /// The first child of this name. One is made if there is none.
  gmFightElement& child(std::string_view childName);

  std::string name;
  /// In drawing order.
  std::list<gmFightElement> children;
  /// Set by the last of the keys `spr`, `anim` and `font`.
  FightElementKind kind = FightElementKind::None;

  /// Without a position of its own an element takes its parent's.
  std::optional<sVECTOR> pos;
  sVECTOR offset;
  /// A negative value mirrors the picture.
  int facing = 1;
  int vfacing = 1;

  gmSprite* sprite = nullptr;
  int animNo = 0;
  /// Plays the first action given that exists.
  gmAirPlayer animPlayer;

  std::string text;
  int font = 0;
  int fontBank = 0;
  int align = 0;

  /// The group and number of the sound of the first drawn frame.
  std::array<int, 2> snd{-1, -1};
  /// If above 0, the subtree shows for only so many drawn frames.
  int displayTime = -1;
  int framesDrawn = 0;

  /// A hidden subtree does not show, sound or count.
  bool hidden = false;
  /// If set, the element's picture shows only in these columns.
  std::optional<Columns> cut;

  // Keys that are only stored.
  std::array<int, 2> x{};
  sVECTOR scale;
  int layerNo = 0;
  int framesPerCount = 60;
  int shake = 0;
  int time = 0;

 private:
  /// Returns whether `key` is one.
  bool applyKey(std::string_view key, std::string_view value, const gmSpriteArchive* sprites);
  void setAnimation(int actionNo);

  void playSound() const;
  void drawCut(const sVECTOR& at);
  void drawContent(const sVECTOR& at);
  void drawSprite(const sVECTOR& at) const;
  void drawAnimation(const sVECTOR& at);
  void drawText(const sVECTOR& at) const;

  const gmFight* resources_;
};
