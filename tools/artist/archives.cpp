#include "artist/archives.h"

#include <sstream>

#include "artist/composer.h"
#include "artist/raster.h"
#include "artist/synth.h"
#include "pack/font_file.h"
#include "pack/sound_file.h"
#include "pack/sprite_file.h"

namespace artist {
namespace {

std::vector<int> integers(const std::vector<double>& values) {
  return {values.begin(), values.end()};
}

/// Draws a `sprite` or a `font` statement, cut to its `crop=left,top,right,bottom` if it has one.
Picture draw(const Statement& statement, const Source& source, const Palette& palette) {
  std::optional<Box> crop;
  if (statement.has("crop")) {
    const std::vector<int> edges = integers(statement.option("crop", {0, 0, 0, 0}));
    crop = Box{edges[0], edges[1], edges[2], edges[3]};
  }
  return rasterize(compose(statement, source, palette), crop);
}

std::string encodeSprites(const Source& source) {
  const Palette palette(source);
  std::vector<pack::Sprite> sprites;
  for (const Statement* sprite : source.all("sprite")) {
    const std::vector<int> id = integers(sprite->numbers(sprite->word(0), 2));
    auto [box, image] = draw(*sprite, source, palette);
    sprites.push_back({id[0], id[1], -box.left, -box.top, std::move(image), palette.colours()});
  }
  return pack::encodeSpriteArchive(sprites);
}

std::string encodeSounds(const Source& source) {
  std::vector<pack::Sound> sounds;
  for (const Statement* sound : source.all("sound")) {
    const std::vector<int> id = integers(sound->numbers(sound->word(0), 2));
    sounds.push_back({id[0], id[1], pack::encodeWav(synthesize(*sound), kSampleRate)});
  }
  return pack::encodeSoundArchive(sounds);
}

/// A font's body is drawn once for each glyph, with the glyph as the words of its `text` lines.
Picture drawGlyph(Statement font, const std::string& glyph, const Source& source,
                  const Palette& palette) {
  for (Statement& line : font.body) {
    if (line.verb == "text") line.words = {line.word(0), glyph};
  }
  return draw(font, source, palette);
}

/// `cell=blank,height` is the width of a blank and the height of all glyphs, whose top row is the
/// one above the origin. `descent` of those rows lie below the line, and a colour bank holds
/// `colours` entries. Neighbouring glyphs share a column of outline.
std::string encodeFont(const Source& source, const Statement& font) {
  const Palette palette(source);
  const std::vector<int> cell = integers(font.option("cell", {0, 0}));
  std::ostringstream text;
  text << "[Def]\nSize = " << cell[0] << ',' << cell[1] << "\nSpacing = -1,0\nOffset = 0,"
       << font.option("descent", 0) << "\nColors = " << font.option("colours", 1) << "\n[Map]\n";

  std::vector<std::vector<uint8_t>> rows(cell[1]);
  int left = 0;
  for (const Statement* glyph : source.all("glyph")) {
    const auto [box, image] = drawGlyph(font, glyph->word(0), source, palette);
    text << "0x" << std::hex << int{glyph->word(0).front()} << std::dec << ' ' << left << ' '
         << box.width() << '\n';
    for (int y = 0; y < cell[1]; ++y) {
      for (int x = 0; x < box.width(); ++x) rows[y].push_back(image.at(x, y - 1 - box.top));
    }
    left += box.width();
  }
  return pack::encodeFont(pack::IndexedImage::fromRows(rows), palette.colours(), text.str());
}

std::string encodeCostume(const Source& source, const Statement& costume) {
  Palette palette(source);
  palette.dress(costume);
  return pack::encodePaletteFile(palette.colours());
}

}  // namespace

std::string encodeArchive(const Source& source, const std::filesystem::path& output) {
  const std::filesystem::path kind = output.extension();
  Statement request;
  request.origin = output.string();
  if (kind == ".sff") return encodeSprites(source);
  if (kind == ".snd") return encodeSounds(source);
  if (kind == ".fnt") return encodeFont(source, source.get("font", output.stem(), request));
  if (kind == ".act") return encodeCostume(source, source.get("costume", output.stem(), request));
  request.fail("not a kind of file that the artist makes");
}

}  // namespace artist
