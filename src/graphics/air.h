#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/text_lines.h"
#include "graphics/air_anime.h"
#include "platform/ascii.h"

class AirParser;

/// Whether a line opens an action, in a file that mixes actions with sections of keys.
constexpr bool isActionHeader(std::string_view line) {
  return startsWithIgnoringCase(line, "[Begin Action");
}

/// A set of numbered actions, filled from animation text. It outlives the players of its actions.
class gmAir : public LineHandler {
 public:
  gmAir();
  ~gmAir() override;

  /// Links every frame, those still to be read included, to its sprite in `archive`. Bind it before
  /// reading: only then do frames get their box corners.
  void setSpriteArchive(const gmSpriteArchive* archive);

  /// Never stops the reading.
  int handleLine(std::string_view line) override;

  /// The first action with this number, or null.
  const gmAirAnime* findAction(int number) const;
  bool hasAction(int number) const { return findAction(number) != nullptr; }
  /// The action at a position in the file, or null.
  const gmAirAnime* getAction(int index) const;

  /// The set as a binary image.
  std::string writeBin() const;
  /// Appends the actions of a binary image, not yet linked to sprites. If the image is damaged the
  /// result is false, and the actions before the damage stay.
  bool readBin(std::string_view image);

 private:
  friend class AirParser;

  /// Whether a line opens an action, in a file that mixes actions with sections of keys.
  constexpr bool isActionHeader(std::string_view line) {
    return startsWithIgnoringCase(line, "[Begin Action");
  }

  gmAirAnime& addAction(gmAirAnime action);

  std::deque<gmAirAnime> actions_;
  std::unordered_map<int, const gmAirAnime*> actionsByNumber_;
  const gmSpriteArchive* spriteArchive_ = nullptr;
  std::unique_ptr<AirParser> parser_;
};
