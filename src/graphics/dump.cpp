/*
 * Shows bytes as hexadecimal text on the console, or hands them to a file as they are.
 */
#include "graphics/dump.h"

#include <cstdint>

#include "platform/console.h"
#include "platform/file.h"

void hexDump(std::string_view bytes) {
  constexpr size_t kBytesPerLine = 16;
  for (size_t offset = 0; offset < bytes.size(); offset += kBytesPerLine) {
    console::print("%08X ", offset);
    for (const char byte : bytes.substr(offset, kBytesPerLine)) {
      // Without the cast, 0xFF would be passed as -1 where char is signed.
      console::print("%02X ", static_cast<uint8_t>(byte));
    }
    console::print("\n");
  }
}

bool dumpBufferToFile(const Path& path, std::string_view bytes) { return writeFile(path, bytes); }
