#pragma once

#include <string_view>
#include <vector>

#include "graphics/air_anime.h"
#include "graphics/air_read_token.h"

class gmAir;

/// Fills an animation set from its text, and keeps what carries over from one line to the next. A
/// line that it cannot make sense of is dropped.
class AirParser {
 public:
  explicit AirParser(gmAir& set) : set_(set) {}

  void parseLine(std::string_view line);

 private:
  /// The boxes that the next frame gets.
  struct BoxList {
    std::vector<sRECT> boxes;
    /// A default list stays for the frames after that one too.
    bool isDefault = false;
  };

  void parseKeywordLine(AirReadToken& in);
  void parseActionHeader(AirReadToken& in);
  void parseDefaultBoxHeader(AirReadToken& in, BoxList& list);
  void parseBoxLine(AirReadToken& in, BoxList& list);
  void parseFrameLine(AirReadToken& in);
  void addFrame(gmAirElement frame, int time);
  std::vector<sRECT> copyForFrame(const BoxList& list);

  /// Each frame has its own copy of its boxes, so a few short lines can ask for millions of them.
  static constexpr size_t kMostBoxesInSet = 1 << 20;

  gmAir& set_;
  gmAirAnime* action_ = nullptr;
  BoxList clsn1_;
  BoxList clsn2_;
  /// The list of the last box header, which is what a bare "Clsn" means.
  BoxList* clsnTarget_ = &clsn2_;
  size_t boxesLeft_ = kMostBoxesInSet;
};
