/*
 * Loads a script image front to back: header, string table, then words that a single reader
 * carries through info, constants and states in that order.
 */
#include "script/script.h"

#include "platform/byte_reader.h"
#include "scriptimage/image_format.h"

namespace {

std::vector<uint16_t> toWords(std::string_view bytes) {
  ByteReader reader(bytes);
  std::vector<uint16_t> words(bytes.size() / sizeof(uint16_t));
  for (uint16_t& word : words) word = reader.u16();
  return words;
}

}  // namespace

bool vxScript::load(std::string_view image) {
  if (image.size() < kImageHeaderSize || !image.starts_with(kImageMagic)) return false;
  image.remove_prefix(kImageHeaderSize);
  const auto tableSize = strings.bind(image);
  if (!tableSize) return false;

  // The old lines point into program_, which the new reader is about to take over.
  states = {};
  const std::vector<uint16_t> words = toWords(image.substr(*tableSize));
  vxWordReader reader(words, program_);
  return info.load(strings, reader) && constants.load(reader) && states.load(reader);
}
