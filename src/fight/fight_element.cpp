/*
 * Builds a tree of display elements from `path = value` lines and draws it. `parseLine` walks the
 * path, applies the keys it knows to the element reached so far, and steps into a child, made on
 * demand, for any other word. `draw` handles an element before its children and hands them its own
 * position to start from. It also counts the drawn frames, which decide when the sound plays and
 * when the element disappears.
 */
#include "fight/fight_element.h"

#include <algorithm>
#include <utility>

#include "fight/fight_resources.h"
#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "graphics/text_element.h"
#include "platform/ascii.h"
#include "platform/numbers.h"

namespace {

constexpr size_t kNowhere = std::string_view::npos;

// Words are compared exactly, so these keys match only in lower case.
constexpr std::pair<std::string_view, int gmFightElement::*> kIntegerKeys[] = {
    {"time", &gmFightElement::time},       {"displaytime", &gmFightElement::displayTime},
    {"facing", &gmFightElement::facing},   {"vfacing", &gmFightElement::vfacing},
    {"layerno", &gmFightElement::layerNo}, {"framespercount", &gmFightElement::framesPerCount},
    {"shake", &gmFightElement::shake},
};

// `3, 4, 5` gives ` 4, 5`, so a second call reaches the third value. Without a comma the result is
// empty.
std::string_view afterComma(std::string_view text) {
  const size_t comma = text.find(',');
  return comma == kNowhere ? "" : text.substr(comma + 1);
}

}  // namespace

void gmFightElement::parseLine(std::string_view line, const gmSpriteArchive* hudSpriteArchive) {
  const size_t equals = line.find('=');
  if (equals == kNowhere) return;
  const std::string_view value = skipBlanks(line.substr(equals + 1));
  if (value.empty()) return;

  gmFightElement* cursor = this;
  std::string_view path = line.substr(0, equals);
  // With `p1.name.pos = 3, 4`, `p1` and `name` lead to nested children and `pos` is applied to the
  // inner one. A word counts only if a dot or blank follows it, so the blank before the equals
  // sign matters: `time = 5` takes effect, `time=5` does not. An empty word, as in `p1..pos`, ends
  // the walk.
  for (;;) {
    path = skipBlanks(path);
    const size_t end = path.find_first_of(". \t");
    if (end == 0 || end == kNowhere) return;

    const std::string_view component = path.substr(0, end);
    if (!cursor->applyKey(component, value, hudSpriteArchive)) cursor = &cursor->child(component);
    path.remove_prefix(end + 1);
  }
}

// A name used again reaches the same element, so its lines add up. New children go to the end, and
// that is also the order in which they are drawn.
gmFightElement& gmFightElement::child(std::string_view childName) {
  const auto found = std::ranges::find(children, childName, &gmFightElement::name);
  return found != children.end() ? *found : children.emplace_back(*resources_, childName);
}

bool gmFightElement::applyKey(std::string_view key, std::string_view value,
                              const gmSpriteArchive* sprites) {
  const int first = parseInt(value);
  for (const auto& [word, member] : kIntegerKeys) {
    if (key != word) continue;
    this->*member = first;
    return true;
  }

  const std::string_view rest = afterComma(value);
  const int second = parseInt(rest);
  const sVECTOR point{static_cast<float>(first), static_cast<float>(second)};
  if (key == "pos") {
    pos = point;
  } else if (key == "offset") {
    offset = point;
  } else if (key == "scale") {
    scale = {parseFloat(value), parseFloat(rest)};
  } else if (key == "anim") {
    kind = FightElementKind::Animation;
    setAnimation(first);
  } else if (key == "spr") {
    // The `anim`, `spr` and `font` keys each set the kind, so the last of them decides what is
    // drawn.
    kind = FightElementKind::Sprite;
    sprite = sprites ? sprites->findSprite(first, second) : nullptr;
  } else if (key == "font") {
    kind = FightElementKind::Text;
    font = first;
    fontBank = second;
    // `font = 2, 0, 1` means font 2, bank 0 and alignment 1.
    align = parseInt(afterComma(rest));
  } else if (key == "text") {
    // Leaves the kind alone: the text shows only if a `font` key has made this a text element.
    text = value;
  } else if (key == "snd") {
    snd = {first, second};
  } else if (key == "x") {
    x = {first, second};
  } else {
    return false;
  }
  return true;
}

void gmFightElement::setAnimation(int actionNo) {
  animNo = actionNo;
  const gmAir* animSet = resources_->hudAnims.get();
  // An action that the player already has is kept, so a further call changes only `animNo`.
  if (animSet && !animPlayer.action()) animPlayer.start(animSet->findAction(actionNo));
}

void gmFightElement::draw(float parentX, float parentY) {
  if (hidden) return;
  // Comes before the count is raised, so the sound belongs to the first frame in which the element
  // is not hidden.
  if (framesDrawn == 0) playSound();
  // A display time of 3 lets counts 0, 1 and 2 through; after that the children vanish as well.
  // Zero or less sets no limit.
  if (displayTime > 0 && framesDrawn >= displayTime) return;
  // Saturating keeps the count of a long-lived element from overflowing.
  framesDrawn = saturatingAdd(framesDrawn, 1);

  // `pos` replaces the parent's position, while `offset` is added either way. Under a parent at
  // (100, 50), an offset of (5, 0) gives (105, 50); with a `pos` of (10, 20) it gives (15, 20).
  const sVECTOR at = vecAdd(pos.value_or(sVECTOR{parentX, parentY}), offset);
  if (cut) {
    drawCut(at);
  } else {
    drawContent(at);
  }
  for (gmFightElement& element : children) element.draw(at.x, at.y);
}

void gmFightElement::playSound() const {
  const auto [group, number] = snd;
  if (group >= 0 && number >= 0) resources_->hudSounds.play(kSystemChannelGroup, group, number);
}

void gmFightElement::drawCut(const sVECTOR& at) {
  const sRenderState before = getRenderState();
  const ClipWindow& window = before.clipWindow;
  const int left = std::max<int>(window.x0, clampToInt(at.x + cut->left, 0, kScreenWidth));
  // `x1` is the last column inside the window, whereas `right` is one past the end. For a window
  // from 10 to 19 and a cut from 5 to 15, `left` is 10, `right` is 15 and the width is 5.
  const int right = std::min(window.x1 + 1, clampToInt(at.x + cut->right, 0, kScreenWidth));
  setClipRect(left, window.y0, right - left, window.y1 - window.y0 + 1);
  drawContent(at);
  // The children are drawn after this, so the cut does not apply to them.
  setRenderState(before);
}

void gmFightElement::drawContent(const sVECTOR& at) {
  switch (kind) {
    case FightElementKind::None: return;
    case FightElementKind::Sprite: return drawSprite(at);
    case FightElementKind::Animation: return drawAnimation(at);
    case FightElementKind::Text: return drawText(at);
  }
}

void gmFightElement::drawSprite(const sVECTOR& at) const {
  if (!sprite) return;
  // The flips are set on the sprite object itself and cleared after the draw, or they would carry
  // over to the next user of the same sprite.
  sprite->flipH = facing < 0;
  sprite->flipV = vfacing < 0;
  // The sprite's x counts from the middle of the screen, the element's from the left edge.
  sprite->draw(at.x - kScreenCentreX, at.y);
  sprite->flipH = sprite->flipV = false;
}

void gmFightElement::drawAnimation(const sVECTOR& at) {
  const gmAirElement* frame = animPlayer.currentElement();
  if (!frame) return;

  // A frame's draw mirrors its sprite but not its offset, which it takes from x and adds to y.
  const Mirror mirror{.horizontal = facing < 0, .vertical = vfacing < 0};
  // With a frame x of 10 the draw moves 10 to the left; adding 20 turns that into 10 to the right,
  // the mirrored offset.
  const double shiftX = mirror.horizontal ? 2.0 * frame->x : 0;
  const double shiftY = mirror.vertical ? -2.0 * frame->y : 0;
  animPlayer.draw(truncToInt(at.x - kScreenCentreX + shiftX), truncToInt(at.y + shiftY), mirror);
  // Keeps a blend mode left by the frame from affecting what is drawn next.
  setBlendMode(BLEND_COPY);
  // The animation advances only when drawn, so it stands still while the element is hidden.
  animPlayer.tick();
}

// Text takes x from the left edge, so unlike the sprites it needs no shift by the screen's centre.
void gmFightElement::drawText(const sVECTOR& at) const {
  drawTextElement({.font = resources_->findFont(font),
                   .x = truncToInt(at.x),
                   .y = truncToInt(at.y),
                   .bank = fontBank,
                   .alignment = align},
                  text);
}
