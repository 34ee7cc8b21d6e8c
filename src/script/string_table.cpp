#include "script/string_table.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/byte_reader.h"
#include "scriptimage/image_format.h"

namespace {

/// The strings end with the slot of the last one. Nothing if that slot is not whole.
std::optional<size_t> sizeOfStrings(std::string_view bytes, std::span<const uint32_t> offsets) {
  if (offsets.empty()) return 0;
  const size_t terminator = bytes.find('\0', offsets.back());
  if (terminator == std::string_view::npos) return std::nullopt;
  const size_t size = stringSlotSize(terminator);
  if (size > bytes.size() || std::ranges::max(offsets) > terminator) return std::nullopt;
  return size;
}

}  // namespace

std::optional<size_t> vxStringTable::bind(std::string_view bytes) {
  ByteReader reader(bytes);
  std::vector<uint32_t> offsets(reader.u16());
  reader.skip(sizeof vxSTRTAB_UNRELOCATED);  // Whatever the flag says, the entries are offsets.
  for (uint32_t& offset : offsets) offset = reader.u32();

  const auto size = sizeOfStrings(bytes.substr(reader.position()), offsets);
  if (!reader.ok() || !size) return std::nullopt;
  offsets_ = std::move(offsets);
  text_ = reader.bytes(*size);
  return reader.position();
}
