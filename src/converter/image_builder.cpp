#include "converter/image_builder.h"

#include "platform/byte_writer.h"
#include "platform/console.h"
#include "scriptimage/image_format.h"

namespace drunvik {

std::string ImageBuilder::unfinishedHeader() {
  return std::string(kImageMagic).append(kImageSizeUnknown);
}

std::string ImageBuilder::finish() {
  code.emitRecord(vxEND);
  console::print("Code Size: %dbyte.\n", code.codeSizeBytes());

  std::string body;
  strings.writeStringTable(body);
  code.writeCode(body);

  std::string image(kImageMagic);
  appendU32(image, kImageHeaderSize + body.size());
  return image + body;
}

}  // namespace drunvik
