/*
 * Reads tagged records up to the end word and looks their texts up in the string table.
 */
#include "script/info.h"

#include "scriptimage/image_format.h"

bool vxInfo::load(const vxStringTable& strings, vxWordReader& reader) {
  *this = {};
  const auto readText = [&](std::string_view& field) {
    const uint16_t index = reader.word();
    // A cut-off stream yields `vxEND`, which is no text index; the loop's next read then ends the
    // load with false.
    if (reader.ok()) field = strings.get(index);
  };
  for (;;) {
    switch (reader.word()) {
      case vxINFO_NAME: readText(name); break;
      case vxINFO_DISPLAYNAME: readText(displayName); break;
      case vxINFO_AUTHOR: readText(author); break;
      case vxINFO_PALDEFAULTS:
        while (reader.word() != vxEND) continue;
        break;
      case vxEND: return reader.ok();
      default: return false;
    }
  }
}
