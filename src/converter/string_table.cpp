/*
 * Gives each distinct text an index and writes the texts to the image as a count, a marker, a list
 * of offsets and the zero-padded texts.
 */
#include "converter/string_table.h"

#include "platform/byte_writer.h"
#include "platform/console.h"
#include "scriptimage/image_format.h"

namespace drunvik {

int StringTable::internString(std::string_view text) {
  if (const auto known = stringIndex_.find(text); known != stringIndex_.end()) return known->second;
  const int index = static_cast<int>(stringList_.size());
  // The key must be a view of the stored copy, since the caller's text may not live as long as the
  // table.
  stringIndex_.emplace(stringList_.emplace_back(text), index);
  return index;
}

bool StringTable::checkCount() const {
  if (stringList_.size() <= kMaxImageStrings) return true;
  console::print("文字列が多すぎます。(%d個まで)\n", kMaxImageStrings);
  return false;
}

void StringTable::writeStringTable(std::string& image) const {
  console::print("文字列テーブル:%d個\n", stringList_.size());
  appendU16(image, stringList_.size());
  appendU16(image, vxSTRTAB_UNRELOCATED);

  size_t offset = 0;
  for (const std::string& text : stringList_) {
    // Offsets count from the first text. After slots of 8 and 4 bytes, the third text has offset
    // 12.
    appendU32(image, offset);
    offset += stringSlotSize(text.size());
  }

  int index = 0;
  for (const std::string& text : stringList_) {
    console::print("%3d%s\n", index++, text);
    image += text;
    image.append(stringSlotSize(text.size()) - text.size(), '\0');
  }
}

}  // namespace drunvik
