/*
 * Owns the actions of one animation set, keeps them in file order and indexes them by number. Each
 * text line goes to the parser, which hands finished action headers back through `addAction` and
 * then fills the frames of the returned action itself. Binding an archive relinks the frames that
 * are already there.
 */
#include "graphics/air.h"

#include <iterator>
#include <utility>

#include "graphics/air_parser.h"
#include "graphics/sprite_archive.h"
#include "platform/numbers.h"

gmAir::gmAir() : parser_(std::make_unique<AirParser>(*this)) {}

// Defined here because `unique_ptr` needs the complete `AirParser` to destroy it.
gmAir::~gmAir() = default;

void gmAir::setSpriteArchive(const gmSpriteArchive* archive) {
  if (archive == spriteArchive_) return;
  spriteArchive_ = archive;
  if (!archive) return;
  for (gmAirAnime& action : actions_) {
    for (gmAirElement& frame : action.elements) {
      frame.sprite = archive->findSprite(frame.group, frame.image);
    }
  }
}

int gmAir::handleLine(std::string_view line) {
  parser_->parseLine(line);
  return 0;
}

const gmAirAnime* gmAir::findAction(int number) const {
  const auto found = actionsByNumber_.find(number);
  return found != actionsByNumber_.end() ? found->second : nullptr;
}

const gmAirAnime* gmAir::getAction(int index) const {
  return isIndexOf(index, std::ssize(actions_)) ? &actions_[index] : nullptr;
}

gmAirAnime& gmAir::addAction(gmAirAnime action) {
  // A deque never moves its elements on `emplace_back`, so pointers held by the map and the parser
  // stay valid.
  gmAirAnime& added = actions_.emplace_back(std::move(action));
  // For a repeated number the first action keeps the entry; later ones are reachable by index
  // only.
  actionsByNumber_.try_emplace(added.actionNo, &added);
  return added;
}
