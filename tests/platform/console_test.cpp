/*
 * Checks the encoding that console text leaves in, and that arguments are inserted as they are,
 * even with a percent sign or a stray byte in them.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/encoding.h"

namespace {

TEST(Console, APipeGetsShiftJisAndFileTextUntouched) {
  testing::internal::CaptureStdout();
  console::print("変\\%s:%03d %04X %c %f\n", std::string("%s%n\xFF"), 7, 255U, 'A', 1.5f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\x95\xCF\\%s%n\xFF:007 00FF A 1.500000\n");
}

TEST(Console, ATerminalGetsBothEncodingsInItsOwn) {
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_EQ(toTerminalEncoding("変"), "変");
  EXPECT_EQ(toTerminalEncoding("\x95\xCF\\"), "変\\");
  // A lead byte without its second byte is no character, so a question mark takes its place.
  EXPECT_EQ(toTerminalEncoding("a\x95"), "a?");
}

}  // namespace
