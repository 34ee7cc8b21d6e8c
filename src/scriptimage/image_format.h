#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The compiled script image (vxScriptImage), which Drunvik writes and Velmora reads. Everything is
// little-endian and a word has 16 bits.
//
//   image      = magic, u32 file size, string table, info* END, constant* END, record* END
//   strings    = count, flag, u32 offset * count, slot * count
//   info       = (NAME | DISPLAYNAME | AUTHOR) string index | PALDEFAULTS number+ END
//   constant   = length, key, code
//   record     = STATEDEF low high line* END | STATE low high controller+ END
//   controller = id line* END
//   line       = length, kind, code
//
// A length counts the words after itself. 0xFFFF means END only where a list may end; in state
// numbers and in code it is an ordinary value, so readers step over lines by their length.

inline constexpr std::string_view kImageMagic = "SCRIPT  ";
constexpr size_t kImageSizeOffset = 8;
/// The magic and the file size; the string table follows.
constexpr size_t kImageHeaderSize = 12;
/// Stands in the size field of a file that the compiler did not finish.
inline constexpr std::string_view kImageSizeUnknown = "----";

/// The string table's flag word as written: offsets count from the first string byte.
constexpr uint16_t vxSTRTAB_UNRELOCATED = 0xAAAA;
constexpr uint16_t vxEND = 0xFFFF;

constexpr size_t kMaxImageStrings = 0xFFFF;
/// The largest length word of a line or constant record; one more would read as vxEND.
constexpr size_t kMaxLineWords = 0xFFFE;

enum vxInfoKind : uint16_t {
  vxINFO_NAME,
  vxINFO_DISPLAYNAME,
  vxINFO_AUTHOR,
  vxINFO_PALDEFAULTS,
};

enum vxRecordKind : uint16_t { vxREC_STATEDEF, vxREC_STATE };

constexpr uint16_t vxLINE_TRIGGERALL = 4;
/// TRIGGERn has the kind vxLINE_TRIGGERALL + n.
constexpr uint16_t vxLINE_TRIGGER1 = 5;
/// The compiler knows TRIGGER1 to TRIGGER30.
constexpr size_t kMaxTriggerGroups = 30;
/// Readers take one kind more than the compiler writes for a trigger line.
constexpr uint16_t kLastTriggerLineKind = 35;

// The id of a keyword is the base of its list plus its position there.
constexpr uint16_t vxID_TRIGGER = 256;
constexpr uint16_t vxID_CONTROLLER = 512;
constexpr uint16_t vxID_STATEDEF_PARAM = 768;
constexpr uint16_t vxID_CONTROLLER_PARAM = 1024;

constexpr bool isTriggerLine(uint32_t kind) {
  return kind >= vxLINE_TRIGGERALL && kind <= kLastTriggerLineKind;
}

/// The bytes that a string takes in the table: itself, a NUL, and a fill byte to an even size.
constexpr size_t stringSlotSize(size_t length) { return (length + 2) & ~size_t{1}; }

// State numbers and 32-bit operands are stored as two words, the low one first.
constexpr uint16_t lowWord(uint32_t value) { return static_cast<uint16_t>(value); }
constexpr uint16_t highWord(uint32_t value) { return lowWord(value >> 16); }
constexpr int32_t joinWords(uint16_t low, uint16_t high) {
  return static_cast<int32_t>(uint32_t{high} << 16 | low);
}
