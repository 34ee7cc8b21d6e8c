#include "converter/image_file.h"

#include "platform/byte_writer.h"
#include "platform/console.h"
#include "scriptimage/image_format.h"

namespace drunvik {

bool ImageFile::create(const std::string& hostPath) {
  path_ = hostPath;
  file_.open(path_, std::ios::binary);
  file_ << kImageMagic << kImageSizeUnknown << std::flush;
  return check();
}

// A stream that has failed once writes no more, so the size gets in only behind a complete body.
bool ImageFile::finish(std::string_view body) {
  std::string size;
  appendU32(size, kImageHeaderSize + body.size());
  file_ << body << std::flush;
  file_.seekp(kImageSizeOffset) << size;
  file_.close();
  return check();
}

bool ImageFile::check() const {
  if (file_.fail()) console::print("%sに書き込めませんでした。\n", path_);
  return !file_.fail();
}

}  // namespace drunvik
