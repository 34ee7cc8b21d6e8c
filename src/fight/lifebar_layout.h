/*
 * Supplies the seven text blocks from which `LifebarScreen`'s constructor builds its element
 * trees, one block for each root, read line by line. They set what stays fixed, while the screen
 * changes cuts, counter texts and visibility in each frame. It looks up elements by names such as
 * `p1`, `range`, `mid` and `front`, so a rename here must be made there too. In a bar, `range.x`
 * gives the empty end and then the full one: 0,-127 fills to the left, 0,127 to the right.
 */
#pragma once

#include <string_view>

// The layout of the life-bar screen, in the language of `gmFightElement::parseLine`. Lines make
// their elements in drawing order. fight.def supplies the sprites, actions, sounds and fonts that
// they name.

inline constexpr std::string_view kLifebarLayout = R"(
  p1.pos = 140,12
  p1.bg0.anim = 10
  p1.bg1.spr = 11,0
  p1.mid.spr = 12,0
  p1.front.spr = 13,0
  p1.range.x = 0,-127
  p2.pos = 178,12
  p2.bg0.anim = 10
  p2.bg0.facing = -1
  p2.bg1.spr = 11,0
  p2.bg1.facing = -1
  p2.mid.spr = 12,0
  p2.mid.facing = -1
  p2.front.spr = 13,0
  p2.front.facing = -1
  p2.range.x = 0,127
)";

// `showPower` overwrites both counter texts before each draw, so the 10 and 20 are not what the
// player sees.
inline constexpr std::string_view kPowerbarLayout = R"(
  p1.pos = 140,22
  p1.bg0.anim = 40
  p1.bg1.spr = 41,0
  p1.front.spr = 43,0
  p1.range.x = 0,-107
  p1.counter.offset = -108,6
  p1.counter.font = 1,0, 0
  p2.pos = 178,22
  p2.bg0.anim = 40
  p2.bg0.facing = -1
  p2.bg1.spr = 41,0
  p2.bg1.facing = -1
  p2.front.spr = 43,0
  p2.front.facing = -1
  p2.range.x = 0,107
  p2.counter.offset = 109,6
  p2.counter.font = 1,0, 0
  level1.snd = 21,0
  level2.snd = 21,0
  level3.snd = 21,0
  p1.counter.text = 10
  p2.counter.text = 20
)";

inline constexpr std::string_view kFaceLayout = R"(
  p1.pos = 2,12
  p1.bg.spr = 50,0
  p1.face.facing = 1
  p1.face.offset = 0,10
  p2.pos = 316,12
  p2.bg.spr = 50,0
  p2.bg.facing = -1
  p2.face.facing = -1
  p2.face.offset = 0,10
)";

inline constexpr std::string_view kNameLayout = R"(
  p1.pos = 14,10
  p1.name.font = 3,0, 1
  p2.pos = 305,10
  p2.name.font = 3,0, -1
)";

// `drawTimer` has its own font number and baseline, so a change here does not move the time on
// screen.
inline constexpr std::string_view kTimeLayout = R"(
  pos = 160,23
  counter.offset = 0,0
  counter.font = 2,0, 0
  framespercount = 60
)";

inline constexpr std::string_view kComboLayout = R"(
  pos = 10,80
  start.x = -40
  counter.font = 2,4
  counter.shake = 1
  text.text = Rush!
  text.font = 1,0
  text.offset = 3,0
  displaytime = 90
)";

// `drawAnnouncement` picks what to show by the names `fight`, `KO`, `DKO` and `TO`.
inline constexpr std::string_view kRoundLayout = R"(
  pos = 0,0
  fight.time = 0
  fight.offset = 160, 110
  fight.anim = 80
  fight.snd = 1,0
  fight.sndtime = 0
  KO.time = 0
  KO.offset = 160, 70
  KO.anim = 200
  KO.snd = 2,0
  DKO.offset = 160, 70
  DKO.font = 1,5
  DKO.text = Double K.O.
  DKO.displaytime = 60
  DKO.snd = 2,1
  TO.offset = 160, 70
  TO.font = 1,5
  TO.text = Time Over
  TO.displaytime = 60
  TO.snd = 2,2
  KO.sndtime = 0
)";
