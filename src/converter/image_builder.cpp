/*
 * Assembles the image body, the string table ahead of the code, after a last vxEND record that the
 * logged size includes.
 */
#include "converter/image_builder.h"

#include "platform/console.h"
#include "scriptimage/image_format.h"

namespace drunvik {

std::string ImageBuilder::finish() {
  code.emitRecord(vxEND);
  console::print("Code Size: %dbyte.\n", code.codeSizeBytes());

  std::string body;
  strings.writeStringTable(body);
  code.writeCode(body);
  return body;
}

}  // namespace drunvik
