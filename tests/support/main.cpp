/*
 * Runs the tests under one headless SDL, which outlives them all, with a listener that resets the
 * platform before each test.
 */
#include <gmock/gmock.h>

#include "support/headless.h"

namespace {

class FreshPlatform : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override { resetPlatform(); }
};

}  // namespace

int main(int argc, char* argv[]) {
  testing::InitGoogleMock(&argc, argv);
  // The listener list takes ownership of the object.
  testing::UnitTest::GetInstance()->listeners().Append(new FreshPlatform);
  const HeadlessSdl sdl;
  return RUN_ALL_TESTS();
}
