// The binary image of an animation set. Every number in it is a 32-bit integer.
//
//   image:  "AirBin" version count action...
//   action: number loopStart count frame...
//   frame:  group image x y endTick flipH flipV blendMode blendDest blendSource boxes boxes
//   boxes:  count { left top right bottom }

#include <initializer_list>
#include <utility>

#include "graphics/air.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"

namespace {

constexpr std::string_view kMagic = "AirBin";
constexpr int kVersion = 0;

void writeInts(std::string& out, std::initializer_list<int> values) {
  for (const int value : values) appendU32(out, value);
}

void writeBoxes(std::string& out, const std::vector<sRECT>& boxes) {
  appendU32(out, boxes.size());
  for (const sRECT& box : boxes) writeInts(out, {box.left, box.top, box.right, box.bottom});
}

void writeFrame(std::string& out, const gmAirElement& frame) {
  writeInts(out, {frame.group, frame.image, frame.x, frame.y, frame.endTick, frame.flipH,
                  frame.flipV, frame.blendMode, frame.blendDest, frame.blendSource});
  writeBoxes(out, frame.clsn1);
  writeBoxes(out, frame.clsn2);
}

/// A count and that many items, or as many as there are bytes for.
template <typename Item>
std::vector<Item> readList(ByteReader& in, Item (*readItem)(ByteReader&)) {
  std::vector<Item> items;
  for (int left = in.i32(); left > 0 && in.ok(); --left) items.push_back(readItem(in));
  return items;
}

sRECT readBox(ByteReader& in) { return {in.i32(), in.i32(), in.i32(), in.i32()}; }

gmAirElement readFrame(ByteReader& in) {
  gmAirElement frame{.group = in.i32(),
                     .image = in.i32(),
                     .x = in.i32(),
                     .y = in.i32(),
                     .endTick = in.i32(),
                     .flipH = in.i32() != 0,
                     .flipV = in.i32() != 0,
                     .blendMode = static_cast<BlendMode>(in.i32()),
                     .blendDest = in.i32(),
                     .blendSource = in.i32(),
                     .clsn1 = readList(in, readBox),
                     .clsn2 = readList(in, readBox)};
  frame.buildCorners();
  return frame;
}

gmAirAnime readAction(ByteReader& in) {
  gmAirAnime action(in.i32());
  action.loopStart = in.i32();
  action.elements = readList(in, readFrame);
  return action;
}

}  // namespace

std::string gmAir::writeBin() const {
  std::string out(kMagic);
  writeInts(out, {kVersion, static_cast<int>(actions_.size())});
  for (const gmAirAnime& action : actions_) {
    writeInts(out, {action.actionNo, action.loopStart, action.elementCount()});
    for (const gmAirElement& frame : action.elements) writeFrame(out, frame);
  }
  return out;
}

bool gmAir::readBin(std::string_view image) {
  ByteReader in(image);
  if (in.bytes(kMagic.size()) != kMagic || in.i32() != kVersion) return false;
  for (int left = in.i32(); left > 0; --left) {
    gmAirAnime action = readAction(in);
    if (!in.ok()) break;
    addAction(std::move(action));
  }
  return in.ok();
}
