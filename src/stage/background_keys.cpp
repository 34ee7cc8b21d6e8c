/*
 * Builds a background element from one section of a definition file. `readBackground` wraps the
 * section in a `Keys`, which supplies a fallback for each lookup, and lets one reader after
 * another fill its share of the element. The type has to come first: it decides whether a sprite,
 * parallax shape or animation is read, and the transparency and layout readers consult it too. A
 * dummy gets neither sprite nor animation, but still has motion, blending and a window.
 */
#include "stage/background_keys.h"

#include <memory>

#include "platform/ascii.h"

namespace {

/// The keys of one section.
struct Keys {
  int integer(std::string_view key, int index = 0, int fallback = 0) const {
    return definitions.getDefInt(section, key, index, fallback);
  }
  float number(std::string_view key, int index = 0, float fallback = 0) const {
    return definitions.getDefFloat(section, key, index, fallback);
  }
  BGPair<float> pair(std::string_view key, float fallback = 0) const {
    return {number(key, 0, fallback), number(key, 1, fallback)};
  }
  BGSine sine(std::string_view key) const {
    return {number(key, 0), number(key, 1), number(key, 2)};
  }
  bool has(std::string_view key) const { return definitions.hasDefValue(section, key, 0); }

  /// The row of `table` that the key names; the first row if it names none.
  template <typename Row, size_t Count>
  const Row& choice(std::string_view key, const Row (&table)[Count]) const {
    const std::string_view name = definitions.getDefString(section, key, 0, "");
    for (const Row& row : table) {
      if (equalsIgnoringCase(name, row.name)) return row;
    }
    // A missing or misspelt name ends here too, so the first row of each table is its default:
    // "normal" for the type, "none" for the transparency.
    return table[0];
  }

  // Both members only refer to the caller's data, so a `Keys` must not outlive it.
  const sDefMap& definitions;
  std::string_view section;
};

struct TypeName {
  std::string_view name;
  BGType type;
};

constexpr TypeName kTypes[] = {
    {"normal", BG_NORMAL}, {"parallax", BG_PARALLAX}, {"anim", BG_ANIM}, {"dummy", BG_DUMMY}};

struct Transparency {
  std::string_view name;
  TransKind kind;
  BlendMode mode;
  int source;
  int dest;
};

// The factors go straight into the element's blend settings. "none" has to stay first, as the
// default.
constexpr Transparency kTransparencies[] = {
    {"none", TRANS_NONE, BLEND_COPY, 0, 0},
    {"add", TRANS_ADD, BLEND_ADD, kFullFactor, kFullFactor},
    {"add1", TRANS_ADD1, BLEND_ADD, kFullFactor, kHalfFactor},
    // Unless "alpha" gives other factors.
    {"addalpha", TRANS_ADDALPHA, BLEND_ADD, kHalfFactor, kHalfFactor},
    {"sub", TRANS_SUB, BLEND_SUB, kFullFactor, kFullFactor},
};

void readSprite(gmStageBG& element, const Keys& keys, const gmSpriteArchive* sprites) {
  element.spriteGroup = keys.integer("spriteno", 0);
  element.spriteImage = keys.integer("spriteno", 1);
  // The element borrows the sprite and does not own it. Without an archive the pointer stays null,
  // and `draw` then draws nothing for the element.
  if (sprites) element.sprite = sprites->findSprite(element.spriteGroup, element.spriteImage);
}

void readParallax(gmStageBG& element, const Keys& keys) {
  element.xScale = {keys.number("xscale", 0, 1), keys.number("xscale", 1, 1)};
  // The scale is in percent, so without this key the element starts at its full height.
  element.yScaleStart = keys.number("yscalestart", 0, 100);
  element.yScaleDelta = keys.number("yscaledelta");
  // Presence is kept apart from the values, because a missing "width" reads as 0 and 0, which
  // would otherwise look like a width that was given.
  element.hasWidth = keys.has("width");
  element.width = {keys.number("width", 0), keys.number("width", 1)};
}

void readAnimation(gmStageBG& element, const Keys& keys, const gmAir* animations) {
  element.actionNo = keys.integer("actionno");
  // An animated element gets a player in either case, if need be one around a null action.
  element.player = std::make_unique<gmAirPlayer>(
      animations ? animations->findAction(element.actionNo) : nullptr);
}

void readMotion(gmStageBG& element, const Keys& keys) {
  element.start = {static_cast<float>(keys.integer("start", 0)),
                   static_cast<float>(keys.integer("start", 1))};
  // Motion begins at the start position, the same state that `reset` brings back for the position.
  // The start also serves as the centre of a swing.
  element.position = element.start;
  element.velocity = keys.pair("velocity");
  // Without the key both axes take 1, so the element scrolls by the camera's full movement.
  element.delta = keys.pair("delta", 1);
  element.positionLink = keys.integer("positionlink");
  element.sinX = keys.sine("sin.x");
  element.sinY = keys.sine("sin.y");
}

void readTransparency(gmStageBG& element, const Keys& keys) {
  const Transparency& trans = keys.choice("trans", kTransparencies);
  element.trans = trans.kind;
  element.blendMode = trans.mode;
  element.blendSource = trans.source;
  element.blendDest = trans.dest;
  // Only this kind reads "alpha", with the row's half factors as fallbacks. For the other kinds
  // `alphaSource` and `alphaDest` stay 0, while the blend factors come from the table.
  if (trans.kind == TRANS_ADDALPHA) {
    element.blendSource = element.alphaSource = keys.integer("alpha", 0, trans.source);
    element.blendDest = element.alphaDest = keys.integer("alpha", 1, trans.dest);
  }
  // Animations are masked whatever the key says. For sprites the key decides, and its fallback
  // follows the transparency: "add" without a "mask" gives true, "none" without one gives false.
  element.mask = element.type == BG_ANIM || keys.integer("mask", 0, trans.kind != TRANS_NONE) != 0;
}

void readLayout(gmStageBG& element, const Keys& keys) {
  element.tile = {keys.integer("tile", 0), keys.integer("tile", 1)};
  // The two kinds measure spacing differently: an animation's is the whole step from copy to copy,
  // so it falls back to 1 on each axis, while a sprite's is a gap and falls back to 0.
  if (element.type == BG_ANIM) {
    element.tileSpacing = {keys.integer("tilespacing", 0, 1), keys.integer("tilespacing", 1, 1)};
  } else {
    // Sprites have one gap for both axes.
    element.tileSpacing.x = element.tileSpacing.y = keys.integer("tilespacing");
  }
  // A fresh window spans the whole screen, and its sides serve as the fallbacks below.
  const BGWindow screen;
  element.window = {keys.integer("window", 0, screen.x1), keys.integer("window", 1, screen.y1),
                    keys.integer("window", 2, screen.x2), keys.integer("window", 3, screen.y2)};
  element.windowDelta = keys.pair("windowdelta");
  element.layerNo = keys.integer("layerno");
}

}  // namespace

gmStageBG readBackground(const sDefMap& definitions, std::string_view section,
                         const gmSpriteArchive* sprites, const gmAir* animations) {
  const Keys keys{definitions, section};
  gmStageBG element;
  element.type = keys.choice("type", kTypes).type;
  element.id = keys.integer("id");
  if (element.type == BG_NORMAL || element.type == BG_PARALLAX) readSprite(element, keys, sprites);
  if (element.type == BG_PARALLAX) readParallax(element, keys);
  if (element.type == BG_ANIM) readAnimation(element, keys, animations);
  readMotion(element, keys);
  readTransparency(element, keys);
  readLayout(element, keys);
  return element;
}
