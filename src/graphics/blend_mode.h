#pragma once

/// How a drawn pixel is combined with the one beneath it. The first four read the source's colours;
/// the last four take a colour, 0xRRGGBB, in place of the source factor.
enum BlendMode : int {
  BLEND_COPY,      ///< source
  BLEND_ADD,       ///< weighted source + weighted target
  BLEND_SUB,       ///< weighted target - weighted source
  BLEND_REVSUB,    ///< weighted source - weighted target
  BLEND_FILL,      ///< colour
  BLEND_ADDCOLOR,  ///< weighted target + colour
  BLEND_SUBCOLOR,  ///< weighted target - colour
  BLEND_COLORSUB,  ///< colour - weighted target
};

/// The brightest that red, green or blue can be.
constexpr int kChannelMax = 255;
/// Weights are in 256ths, so this one changes nothing.
constexpr int kFullWeight = 256;
// The two factors that the named blends of animations, stages and scripts are made of.
constexpr int kFullFactor = 255;
constexpr int kHalfFactor = 128;

constexpr bool readsSourceColours(BlendMode mode) { return mode < BLEND_FILL; }

/// The source factor that stands for a colour. Each channel is 0 to 255.
constexpr int packColour(int red, int green, int blue) { return red << 16 | green << 8 | blue; }
